list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainThreadDispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Object.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Quaternion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RunContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Vector3.cpp
)
