list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameObjectTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoutineTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TransformTests.cpp
)
