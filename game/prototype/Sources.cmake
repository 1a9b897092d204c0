list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GridController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Train.cpp
)
