# Each folder of the game lists its own sources.
foreach(folder foundation save_system economy grid train interface ads analytics bonuses prototype)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${folder}/Sources.cmake)
        include(${CMAKE_CURRENT_LIST_DIR}/${folder}/Sources.cmake)
    endif()
endforeach()
