list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraRig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighlightEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Material.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Matrix4x4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticleEffect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrimitiveMesh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderRegistry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TargetGroup.cpp
)
