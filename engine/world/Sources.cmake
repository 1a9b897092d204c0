list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/World.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldDestroy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldFind.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldObjects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldScenes.cpp
)
