list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GridControllerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RailGridScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainTests.cpp
)
