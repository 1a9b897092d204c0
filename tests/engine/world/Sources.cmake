list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WorldDestroyTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldFrameTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldLifecycleTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldSceneTests.cpp
)
