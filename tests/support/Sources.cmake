list(APPEND TEST_SUPPORT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LevelFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogCapture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestWorld.cpp
)
