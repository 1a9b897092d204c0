list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdsManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterstitialAdLauncherTests.cpp
)
