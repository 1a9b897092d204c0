list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdsManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConsentController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterstitialAdLauncher.cpp
)
