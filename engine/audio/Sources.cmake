list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClipLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingAudioBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundSynth.cpp
)
