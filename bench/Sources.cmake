# Each benchmark file is owned by the module it measures; those not written yet are skipped.
foreach(name EngineFrameBench TweenBench PhysicsBench SaveBench StorageBench RenderBench LevelBench UILayoutBench)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        list(APPEND BENCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    endif()
endforeach()
