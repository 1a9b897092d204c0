/*
 * Times one frame of a scene of 5,000 objects, where each object has an Update to run and the
 * first 1,000 also have a coroutine that waits for the next frame.
 */
#include "engine/core/Log.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

namespace
{
class Trivial final : public engine::Component
{
  public:
    void Update() override { ++counter; }
    int counter = 0;
};

class Looping final : public engine::Component
{
  public:
    void Start() override { StartCoroutine(Loop()); }
    engine::Routine Loop()
    {
        for (;;)
        {
            // The endless loop gives up control only here; without this wait it would never
            // return.
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
    int ticks = 0;
};

// One frame of 5,000 objects with a trivial per-frame component and 1,000 running routines.
void BM_EngineFrame(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::World world;
    world.RegisterScene(0, "Bench", [](engine::World& w) {
        for (int i = 0; i < 5000; ++i)
        {
            engine::GameObject* object = w.CreateGameObject("Object");
            object->AddComponent<Trivial>();
            if (i < 1000)
            {
                object->AddComponent<Looping>();
            }
        }
    });
    world.LoadScene(0);
    // These two frames run before timing, so whatever work loading leaves to them stays out of the
    // figure.
    world.Frame(16667);
    world.Frame(16667);
    for (auto _ : state)
    {
        world.Frame(8333);
    }
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
} // namespace
