list(APPEND services_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundWorkerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAdMediationClientTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAnalyticsClientTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalConsentClientTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalRemoteConfigClientTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSocialClientTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSquareGridTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskTests.cpp
)
