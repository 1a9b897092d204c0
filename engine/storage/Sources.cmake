list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextResources.cpp
)
