list(APPEND content_TEST_SOURCES
)
