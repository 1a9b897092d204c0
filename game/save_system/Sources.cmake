list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DESCrypto.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceSaveLoadHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataSerializer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveWriter.cpp
)
