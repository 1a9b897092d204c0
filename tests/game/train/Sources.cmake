list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TrainGridMovementTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainControllerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WagonManagerTests.cpp
)
