# Tests of the desktop program: the platform layer rendered offscreen (Mesa, no display), the sound output,
# the command line, and smoke runs of the executable itself.
if(TARGET velmora_platform AND TARGET velmora-rails)
    add_executable(velmora_app_tests
        ${CMAKE_CURRENT_LIST_DIR}/CommandLineTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DesktopSmokeTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/DesktopRunnerTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/FramePacerTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/GlRendererTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/InterfaceDrawerTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/MixerAudioTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/SceneGathererTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/SdlInputFeederTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/platform/SoundSynthTests.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PrototypeDriveKeyTests.cpp
        ${PROJECT_SOURCE_DIR}/app/CommandLine.cpp
        ${PROJECT_SOURCE_DIR}/app/PrototypeDriveKey.cpp
    )
    target_link_libraries(velmora_app_tests PRIVATE velmora_test_support velmora_content velmora_platform SDL2::SDL2
        GTest::gtest_main)
    target_compile_definitions(velmora_app_tests PRIVATE VELMORA_RAILS_EXE="$<TARGET_FILE:velmora-rails>")
    add_dependencies(velmora_app_tests velmora-rails)
    velmora_warnings(velmora_app_tests)
    # Mesa leaves a few KB behind for any GL context; LeakSanitizer would fail every GL process.
    gtest_discover_tests(velmora_app_tests DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;SDL_VIDEODRIVER=offscreen")
endif()
