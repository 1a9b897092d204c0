list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingAudioBackend.cpp
)
