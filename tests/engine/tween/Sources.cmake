list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EaseTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SequenceTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweensTests.cpp
)
