list(APPEND MODULE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasScaler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Graphic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RectTransform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenPoints.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Selectable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Slider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Toggle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UISystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UISystemLayout.cpp
)
