list(APPEND CONTENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InterfaceBuilders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchAds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelAds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelGameplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelInterface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelHouses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelTrain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LaunchScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrototypeScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneBuilders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scenes.cpp
)
