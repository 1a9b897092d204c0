list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64Tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CryptoTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataDirectoryTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreferenceStoreTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextResourcesTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utf8Tests.cpp
)
