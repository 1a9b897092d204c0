list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FadeManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingScreenBarTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingScreenTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBarTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShipSwingTests.cpp
)
