list(APPEND content_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameBootTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HudPanelTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchInterfaceTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelHousesTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelLoadTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelTrainTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchSceneTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchServicesTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelInterfaceTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelCompletionTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelGameplayScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelGameplayTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PopupTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrototypeSceneTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialTests.cpp
)
