list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsEventNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsEventSender.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticsInit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialSdkManager.cpp
)
