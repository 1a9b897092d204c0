list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Crypto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataDirectory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteDatabase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteStatement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
