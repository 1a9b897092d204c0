list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SFXManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShipSwingTests.cpp
)
