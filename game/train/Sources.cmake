list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GoldStack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GoldWagon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceStack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceWagon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainGridMovement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnitWagon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WagonManager.cpp
)
