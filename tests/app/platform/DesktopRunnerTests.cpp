// The desktop loop rendering a level offscreen (Mesa, no display): memory stays flat over thousands of frames.

#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/platform/DesktopRunner.h"
#include "engine/world/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

namespace
{
// Resident memory of this process in bytes. Under AddressSanitizer, freed memory waits in a quarantine first;
// it is emptied before each reading so that only memory still in use counts.
std::int64_t ResidentBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

TEST(DesktopRunner, ThousandsOfOffscreenFramesOfALevelHoldTheirMemory)
{
    constexpr int Early = 300;
    constexpr int Late = 3000;
    engine::WorldSettings settings;
    settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    engine::World world(settings);
    content::RegisterScenes(world);
    world.LoadScene(content::LaunchScene::BuildIndex);

    int frame = 0;
    std::int64_t early = 0;
    std::int64_t late = 0;
    world.AddFrameEndHook([&] {
        ++frame;
        if (frame == 1)
        {
            world.LoadScene(1);
        }
        else if (frame == Early)
        {
            early = ResidentBytes();
        }
        else if (frame == Late)
        {
            late = ResidentBytes();
        }
    });
    engine::DesktopRunner runner(world);
    engine::RunOptions options;
    options.mode = engine::RunMode::Offscreen;
    options.frames = Late;
    // What piles up is per frame, not per pixel: a small window keeps the run quick.
    options.window.logicalWidth = 135;
    options.window.logicalHeight = 240;
    ASSERT_EQ(runner.Run(options), 0);
    ASSERT_EQ(runner.Report().framesRun, Late);
    ASSERT_GT(early, 0);

    std::printf("Resident memory at frame %d: %.1f MB; at frame %d: %.1f MB\n", Early, early / 1e6, Late, late / 1e6);
    // Uploads that piled up in the driver grew this by hundreds of KB a frame.
    EXPECT_LT(late - early, 12'000'000);
}
} // namespace
