list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseAdBonusesUIControllerTests.cpp
)
