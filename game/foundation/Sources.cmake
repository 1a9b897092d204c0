list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AutoReturnHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModelTweens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PoolManager.cpp
)
