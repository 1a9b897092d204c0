list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LogTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainThreadDispatcherTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MathTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NotificationTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunLocalTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextFormatTests.cpp
)
