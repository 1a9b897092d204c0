list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseGridTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridTestScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HitFlashEffectTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBuildTests.cpp
)
