#pragma once
// Headless world harness: a fresh run per test, manual frame stepping, captured log, temporary data directory.

#include "engine/world/World.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace testing_support
{
struct TestWorldOptions
{
    // Keep the preference store in a temporary directory (true) or in memory (false).
    bool diskPreferences = false;
    std::uint32_t seed = 12345u;
    std::filesystem::path assetsRoot;
};

class TestWorld
{
  public:
    explicit TestWorld(TestWorldOptions options = {});
    ~TestWorld();

    [[nodiscard]] engine::World& World() { return *_world; }
    engine::World* operator->() { return _world.get(); }
    [[nodiscard]] LogCapture& Log() { return _log; }
    [[nodiscard]] const std::filesystem::path& DataDirectory() const { return _dataDirectory; }

    // Steps frames of the given real duration (seconds); the before-frame hook runs ahead of each.
    void Step(int frames = 1, float deltaSeconds = 1.0f / 60.0f);
    // Steps frames until at least the given real time (seconds) has passed.
    void StepSeconds(float seconds, float deltaSeconds = 1.0f / 60.0f);
    // Requests the load of a registered scene and steps the frame in which it happens.
    void LoadAndStep(int buildIndex);
    void SetTimeScale(float scale) { _world->SetTimeScale(scale); }

    // Runs before every stepped frame with the number of that frame (1 for the world's first): where a test
    // scripts this frame's touches and keys into the input source, or posts work. One hook; empty clears it.
    void SetBeforeFrame(std::function<void(engine::World&, std::uint64_t frame)> hook)
    {
        _beforeFrame = std::move(hook);
    }

    // Tears the world down and makes a new one over the same data directory (a restart of the program).
    void Restart();

  private:
    void MakeWorld();

    TestWorldOptions _options;
    LogCapture _log;
    std::filesystem::path _dataDirectory;
    std::unique_ptr<engine::World> _world;
    std::function<void(engine::World&, std::uint64_t)> _beforeFrame;
};
} // namespace testing_support
