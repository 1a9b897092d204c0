/*
 * Measures a physics step with ten triggers circling over a grid of still colliders, and a single
 * downward ray into the same grid. Replacing the global operator new lets a shared counter see
 * heap allocations, and the step benchmark compares its value before and after the timed loop.
 * Both benchmarks build the grid and step the physics before timing starts.
 */
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

// Counts heap allocations so that the physics benchmark can show that a steady step makes none.
namespace
{
std::atomic<long> allocationCount{0};
} // namespace

// Replaces the allocator for the whole program, not just the physics code; the default array and
// nothrow forms forward here, so they are counted too.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // Relaxed order is enough, since only the total matters and no other data is published through
    // it.
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the check below would take for exhausted memory, so one
    // byte is requested instead.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
    {
        std::abort();
    }
    return memory;
}

// Must stay paired with the malloc above.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{
constexpr int GridWidth = 50;
constexpr int GridHeight = 35;
constexpr float Spacing = 1.1f;

// Adds up enter, stay and exit alike, so the total is the number of callbacks, not of distinct
// contacts.
class ContactCounter final : public engine::Component
{
  public:
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerStay(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { ++contacts; }
    long contacts = 0;
};

// A level's worth of still colliders: a solid cell and a trigger (rail or block) on each of 50 x 35 cells.
void BuildLevel(engine::World& world)
{
    for (int y = 0; y < GridHeight; ++y)
    {
        for (int x = 0; x < GridWidth; ++x)
        {
            // Rows run towards negative z: cell x = 2, y = 3 lies at (2.2, 0, -3.3).
            const engine::Vector3 at{static_cast<float>(x) * Spacing, 0.0f, -static_cast<float>(y) * Spacing};
            engine::GameObject* cell = world.CreateGameObject("Cell");
            cell->GetTransform().SetPosition(at);
            cell->AddComponent<engine::BoxCollider>()->size = {Spacing, 0.2f, Spacing};
            engine::GameObject* occupant = world.CreateGameObject("Rail");
            // With boxes centred on their objects, the cell's top is at 0.1 and the trigger spans
            // 0.1 to 1.0, so it sits right on the cell.
            occupant->GetTransform().SetPosition(at + engine::Vector3{0, 0.55f, 0});
            auto* trigger = occupant->AddComponent<engine::BoxCollider>();
            trigger->size = {0.9f, 0.9f, 0.9f};
            trigger->isTrigger = true;
        }
    }
}

// Ten moving triggers (a locomotive and its wagons) running round a ring of the grid, one fixed step each.
void BM_PhysicsStep(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::World world;
    BuildLevel(world);
    std::vector<engine::GameObject*> train;
    for (int i = 0; i < 10; ++i)
    {
        engine::GameObject* wagon = world.CreateGameObject("Wagon");
        auto* box = wagon->AddComponent<engine::BoxCollider>();
        box->size = {0.8f, 0.8f, 0.8f};
        box->isTrigger = true;
        wagon->AddComponent<engine::Rigidbody>();
        wagon->AddComponent<ContactCounter>();
        train.push_back(wagon);
    }
    // The centre is (27.5, 0.55, -19.25), so a ring of radius 15 stays inside the grid. At this
    // height a wagon's box spans 0.15 to 0.95: it meets the triggers but clears the solid cells.
    const engine::Vector3 middle{GridWidth * Spacing * 0.5f, 0.55f, -GridHeight * Spacing * 0.5f};
    const float ring = 15.0f;
    float phase = 0.0f;
    const auto move = [&] {
        phase += 0.01f;
        for (std::size_t i = 0; i < train.size(); ++i)
        {
            // Each wagon trails the one ahead by 0.07 rad, about 1.05 units along the ring, while
            // a step advances 0.01 rad, or 0.15 units.
            const float angle = phase - static_cast<float>(i) * 0.07f;
            train[i]->GetTransform().SetPosition(middle +
                                                 engine::Vector3{std::cos(angle) * ring, 0.0f, std::sin(angle) * ring});
        }
    };
    // One lap first, so that every cell the train passes exists.
    for (int i = 0; i < 700; ++i)
    {
        // 700 steps of 0.01 rad make 7 rad, just over a full turn of 6.28.
        move();
        world.Physics().Step();
    }
    // Read after the lap, so that allocations from building and warming up are left out.
    const long allocationsBefore = allocationCount.load();
    for (auto _ : state)
    {
        move();
        world.Physics().Step();
    }
    state.counters["allocations/step"] =
        static_cast<double>(allocationCount.load() - allocationsBefore) / static_cast<double>(state.iterations());
    long contacts = 0;
    for (engine::GameObject* wagon : train)
    {
        contacts += wagon->GetComponent<ContactCounter>()->contacts;
    }
    state.counters["colliders"] = static_cast<double>(world.Physics().ColliderCount());
    // The wagons have been counting since the first warm-up step, so those 700 steps belong in the
    // divisor.
    state.counters["callbacks/step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations() + 700);
    // Shut down while the silent sink is still set, so that anything logged on the way is dropped.
    world.Shutdown();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// One downward ray among the same level, as when a train looks for the cell below it.
void BM_PhysicsRaycastDown(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::World world;
    BuildLevel(world);
    world.Physics().Step();
    int x = 0;
    int hits = 0;
    for (auto _ : state)
    {
        // 7 and 50 share no factor, so the rays visit all 50 columns before one repeats: 7, 14, up
        // to 49, then 6.
        x = (x + 7) % GridWidth;
        engine::RaycastHit hit;
        // Starts at 1.55, above the trigger tops at 1.0, over the centre of a cell in row 5.
        hits += engine::Physics::Raycast({static_cast<float>(x) * Spacing, 1.55f, -5.0f * Spacing},
                                         engine::Vector3::Down(), hit)
                    ? 1
                    : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    world.Shutdown();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_PhysicsRaycastDown)->Unit(benchmark::kMicrosecond);
} // namespace
