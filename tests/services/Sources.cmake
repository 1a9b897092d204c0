list(APPEND services_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LocalSquareGridTests.cpp
)
