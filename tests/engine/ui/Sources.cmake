list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ButtonTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SliderTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToggleTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UISystemLayoutTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UISystemTests.cpp
)
