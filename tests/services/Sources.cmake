list(APPEND services_TEST_SOURCES
)
