# Every folder of the engine and of the game, in one place. The build, the tests and the layering check all read
# these lists; configure stops when a folder on disk is missing from them (or a listed one is missing on disk).

# The engine's folders from the bottom up. Each names the folders it uses directly; those are its link
# dependencies and the only engine folders (with what they use in turn) its files may include. A folder may only use
# folders listed before it, so the engine has no cycle.
set(VELMORA_ENGINE_MODULES core scene input storage tween physics render audio ui world platform)
set(VELMORA_ENGINE_USES_core)
set(VELMORA_ENGINE_USES_scene core)
set(VELMORA_ENGINE_USES_input core)
set(VELMORA_ENGINE_USES_storage core)
set(VELMORA_ENGINE_USES_tween scene)
set(VELMORA_ENGINE_USES_physics scene)
set(VELMORA_ENGINE_USES_render scene)
set(VELMORA_ENGINE_USES_audio scene)
set(VELMORA_ENGINE_USES_ui scene input physics render)
set(VELMORA_ENGINE_USES_world scene tween physics input render audio ui storage)
# The desktop layer (SDL2, OpenGL, Dear ImGui); built only with VELMORA_DESKTOP.
set(VELMORA_ENGINE_USES_platform world)

# The game's folders (see the architecture note for what lives where).
set(VELMORA_GAME_MODULES foundation save_system economy grid train interface ads analytics bonuses prototype)

# Fails configure when a folder under `dir` is not in `listed`, or a listed one does not exist.
function(velmora_require_listed_folders dir listed what)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
    foreach(child ${children})
        if(IS_DIRECTORY ${dir}/${child} AND NOT child IN_LIST listed)
            message(FATAL_ERROR "${dir}/${child} is not listed among the ${what} in cmake/Modules.cmake: "
                                "add it to the list there so that it is built.")
        endif()
    endforeach()
    foreach(module ${listed})
        if(NOT IS_DIRECTORY ${dir}/${module})
            message(FATAL_ERROR "cmake/Modules.cmake lists the ${what} '${module}', but ${dir}/${module} is missing.")
        endif()
    endforeach()
endfunction()

# Every engine folder an engine folder may include: itself and, transitively, what it uses.
function(velmora_engine_allowed module out)
    set(allowed ${module})
    foreach(used ${VELMORA_ENGINE_USES_${module}})
        velmora_engine_allowed(${used} below)
        list(APPEND allowed ${below})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# The table itself: each folder uses only folders listed before it.
set(_seen)
foreach(_module ${VELMORA_ENGINE_MODULES})
    foreach(_used ${VELMORA_ENGINE_USES_${_module}})
        if(NOT _used IN_LIST _seen)
            message(FATAL_ERROR "cmake/Modules.cmake: engine/${_module} uses engine/${_used}, which is not listed "
                                "below it; the engine's folders must stay in layers.")
        endif()
    endforeach()
    list(APPEND _seen ${_module})
endforeach()
unset(_seen)
