list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesktopRunner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FramePacer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlStreamBuffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GlTargets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterfaceDrawer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterfacePainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MixerAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MixerAudioBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PngFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneGatherer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlInputFeeder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
)
