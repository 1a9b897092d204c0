list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnimatorTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraRigTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighlightEffectTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MaterialTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshRendererTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticleEffectTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrimitiveMeshTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TargetGroupTests.cpp
)
