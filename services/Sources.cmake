list(APPEND SERVICES_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundWorker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DependencyStatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAdMediationClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAdScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalAnalyticsClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalConsentClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalRecorder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalRemoteConfigClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSocialClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSquareGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ServiceClients.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Task.cpp
)
