list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseEntity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CollectableResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GridManagerBuild.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HitFlashEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RailEntity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceEntity.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SellHouse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradeHouse.cpp
)
