/*
 * Owns the engine world a test runs in. The data directory is made before the world and removed
 * after the world is gone; without disk preferences its path stays empty. The stepping methods all
 * go through Step, where the hook runs ahead of each frame.
 */
#include "tests/support/TestWorld.h"

#include <atomic>
#include <cmath>
#include <unistd.h>

namespace testing_support
{
namespace
{
std::filesystem::path MakeTempDirectory()
{
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
} // namespace

TestWorld::TestWorld(TestWorldOptions options) : _options(std::move(options))
{
    if (_options.diskPreferences)
    {
        _dataDirectory = MakeTempDirectory();
    }
    MakeWorld();
}

TestWorld::~TestWorld()
{
    _world.reset();
    if (!_dataDirectory.empty())
    {
        // The error-code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_dataDirectory, ignored);
    }
}

void TestWorld::MakeWorld()
{
    engine::WorldSettings settings;
    settings.dataDirectory = _dataDirectory;
    settings.randomSeed = _options.seed;
    settings.assetsRoot =
        _options.assetsRoot.empty() ? std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" : _options.assetsRoot;
    _world = std::make_unique<engine::World>(settings);
}

void TestWorld::Restart()
{
    // The old world must be gone before the new one is built over the same data directory.
    _world.reset();
    MakeWorld();
}

void TestWorld::Step(int frames, float deltaSeconds)
{
    // A sixtieth of a second becomes 16667 microseconds.
    const auto us = static_cast<std::int64_t>(std::llround(static_cast<double>(deltaSeconds) * 1e6));
    for (int i = 0; i < frames; ++i)
    {
        if (_beforeFrame)
        {
            _beforeFrame(*_world, _world->FrameCount() + 1);
        }
        _world->Frame(us);
    }
}

void TestWorld::StepSeconds(float seconds, float deltaSeconds)
{
    // The small allowance keeps a quotient such as 30.00001 at 30 frames instead of 31.
    const auto frames = static_cast<int>(std::ceil(seconds / deltaSeconds - 1e-4f));
    Step(frames, deltaSeconds);
}

void TestWorld::LoadAndStep(int buildIndex)
{
    _world->LoadScene(buildIndex);
    Step(1);
}
} // namespace testing_support
