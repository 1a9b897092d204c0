list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rigidbody.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpatialHash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldShape.cpp
)
