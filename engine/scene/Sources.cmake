list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Component.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Routine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneHost.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp
)
