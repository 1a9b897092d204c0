list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CompletionProgressBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FadeManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingScreenBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProgressBar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShipSwing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestUI.cpp
)
