# Each benchmark file is owned by the module it measures; those not written yet are skipped.
foreach(name EngineFrameBench TweenBench PhysicsBench SaveBench StorageBench RenderBench LevelBench GameplayBench GameLoopBench
             FrameCostBench UILayoutBench)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    endif()
endforeach()
# The whole-level run plays through the scripted player the tests share.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/GameLoopBench.cpp)
    list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/support/ScriptedPlayer.cpp)
endif()
