list(APPEND game_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SingletonTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PoolManagerTests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameConstantsTests.cpp
)
