list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorldTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldShapeTests.cpp
)
