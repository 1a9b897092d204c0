list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DESCryptoTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceSaveLoadHandlerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDataSerializerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveWriterTests.cpp
)
