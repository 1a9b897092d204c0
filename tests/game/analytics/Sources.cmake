list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsEventNamesTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsEventSenderTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsInitTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialSdkManagerTests.cpp
)
