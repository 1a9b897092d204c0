list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AdBonus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ActiveAdBonusesUIController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusDraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusOffer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusPopup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusStatusUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusesManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBonusesUIController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseAdBonusUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseAdBonusesUIController.cpp
)
