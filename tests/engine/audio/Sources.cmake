list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioClipTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSourceTests.cpp
)
