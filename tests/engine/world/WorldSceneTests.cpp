// Scene loads: what goes, what stays, queued requests, unknown scenes, load time.
#include "engine/world/World.h"
#include "tests/engine/world/CallbackProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using core_tests::AddProbe;
using core_tests::CallbackProbe;
using core_tests::Journal;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

// Half of the 0.02 s fixed step, so a single frame of this length cannot reach a FixedUpdate by
// itself. Two of them can add up to one, yet the lists read with Take() hold no FixedUpdate lines.
constexpr float NoFixedStep = 0.01f;

TEST(World, LoadDestroysTheSceneAndKeepsPersistentObjects)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* keeper = nullptr;
    CallbackProbe* old = nullptr;
    world->RegisterScene(1, "First", [&](engine::World& w) {
        keeper = AddProbe(w, journal, "K");
        // Awake runs after the scene function has returned, so K becomes persistent at that point.
        // KChild is not marked itself and survives through its parent.
        keeper->onAwake = [](CallbackProbe& self) { self.GetWorld().DontDestroyOnLoad(&self.GetGameObject()); };
        AddProbe(w, journal, "KChild", &keeper->GetTransform());
        old = AddProbe(w, journal, "O");
        AddProbe(w, journal, "OChild", &old->GetTransform());
    });
    world->RegisterScene(2, "Second", [&](engine::World& w) { AddProbe(w, journal, "N"); });
    std::vector<int> loaded;
    const engine::Subscription subscription = world->SceneLoaded.Join([&](int index) { loaded.push_back(index); });
    world.LoadAndStep(1);
    journal.lines.clear();
    // The load destroys the object behind old, so a handle is taken now that can still be asked
    // afterwards, when the raw pointer must no longer be used.
    const engine::Ref<engine::GameObject> oldObject = &old->GetGameObject();

    old->onUpdate = [](CallbackProbe& self) {
        self.GetWorld().LoadScene(2);
        self.onUpdate = nullptr;
    };
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"K.Update", "KChild.Update", "O.Update", "OChild.Update", "K.LateUpdate",
                                     "KChild.LateUpdate", "O.LateUpdate", "OChild.LateUpdate"}))
        << "the frame that asks for a load runs on normally";
    EXPECT_TRUE(world->IsSceneLoadPending());

    // The load opens this frame. O and its child are both disabled before either is destroyed, and
    // N wakes after they are gone. N still gets a full frame, with its updates behind K's because
    // it was created later.
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"O.OnDisable", "OChild.OnDisable", "O.OnDestroy", "OChild.OnDestroy", "N.Awake",
                                     "N.OnEnable", "N.Start", "K.Update", "KChild.Update", "N.Update", "K.LateUpdate",
                                     "KChild.LateUpdate", "N.LateUpdate"}));
    EXPECT_FALSE(oldObject.IsAlive());
    EXPECT_TRUE(keeper->GetGameObject().IsPersistent());
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 2);
    EXPECT_EQ(loaded, (std::vector<int>{1, 2}));
}

TEST(World, LoadsRequestedInOneFrameHappenInOrderOneAFrame)
{
    Journal journal;
    TestWorld world;
    world->RegisterScene(1, "First", [&](engine::World& w) { AddProbe(w, journal, "F"); });
    world->RegisterScene(2, "Second", [&](engine::World& w) { AddProbe(w, journal, "S"); });
    std::vector<int> loaded;
    const engine::Subscription subscription = world->SceneLoaded.Join([&](int index) { loaded.push_back(index); });
    // Neither call loads anything yet. Both requests wait, and the second does not replace the
    // first.
    world->LoadScene(2);
    world->LoadScene(1);

    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "S.LateUpdate"}));
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 2);
    EXPECT_TRUE(world->IsSceneLoadPending());
    // The request for scene 1 is served now and tears down S after a single frame of life.
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(),
              (Lines{"S.OnDisable", "S.OnDestroy", "F.Awake", "F.OnEnable", "F.Start", "F.Update", "F.LateUpdate"}));
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);
    EXPECT_FALSE(world->IsSceneLoadPending());
    EXPECT_EQ(loaded, (std::vector<int>{2, 1}));
}

TEST(World, LoadingAnUnregisteredSceneLogsAndChangesNothing)
{
    TestWorld world;
    world->RegisterScene(1, "One", [](engine::World& w) { w.CreateGameObject("Kept"); });
    world.LoadAndStep(1);
    // A failed request must not tear down the running scene first: the index stays 1 and the
    // object "Kept" is still counted.
    world->LoadScene(7);
    world.Step(1);
    EXPECT_EQ(world.Log().Count("Scene with build index 7 couldn't be loaded: it is not registered."), 1);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);
    EXPECT_EQ(world->ObjectCount(), 1u);
}

// A manager that keeps one instance per run and outlives scene loads; later copies remove themselves.
class Manager final : public engine::Component
{
  public:
    static inline engine::RunLocal<engine::Ref<Manager>> instance;
    static inline engine::RunLocal<int> startsInRun;

    void Awake() override
    {
        // A handle to a dead manager does not count as an instance, so a new manager can take its
        // place.
        if (instance->IsAlive() && instance->Get() != this)
        {
            // Destroy is deferred, so the return is needed: running on would make the duplicate
            // the instance and mark it persistent.
            engine::Destroy(&GetGameObject());
            return;
        }
        *instance = this;
        GetWorld().DontDestroyOnLoad(&GetGameObject());
    }
    void Start() override
    {
        ++*startsInRun;
        StartCoroutine(Tick());
    }
    engine::Routine Tick()
    {
        for (;;)
        {
            // Waiting before counting means the frame of Start adds nothing: ticks is 0 after the
            // load frame and 3 after three more.
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
    int ticks = 0;
};

TEST(World, PersistentManagersDuplicateInAReloadedSceneWakesAndGoes)
{
    TestWorld world;
    world->RegisterScene(0, "Launch", [](engine::World& w) {
        w.CreateGameObject("GameManager")->AddComponent<Manager>();
        w.CreateGameObject("Level");
    });
    world.LoadAndStep(0);
    world.Step(3);
    Manager* original = Manager::instance->Get();
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->ticks, 3);

    // The scene function runs again and makes a second GameManager and Level. The old Level goes
    // with its scene, while the original manager stays.
    world.LoadAndStep(0);
    const std::vector<Manager*> managers = world->FindObjectsByType<Manager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front(), original);
    EXPECT_EQ(*Manager::startsInRun, 1) << "the duplicate never starts";
    EXPECT_EQ(original->ticks, 4) << "its routine runs on across the load";
    EXPECT_EQ(world->ObjectCount(), 2u) << "the manager and the new level";
}

TEST(World, FrameAtLeavesTheLoadTimeOutOfTheNextDelta)
{
    TestWorld world;
    world->RegisterScene(1, "Slow", [](engine::World&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    // The first call has no earlier time to measure from, so its delta is zero.
    world->FrameAt(1'000'000);
    EXPECT_EQ(world->UnscaledDeltaTime(), 0.0f);
    world->LoadScene(1);
    world->FrameAt(1'016'667);
    const std::int64_t load = world->LoadTimeInLastFrameUs();
    // sleep_for waits at least as long as asked, which makes 20 ms a firm lower bound; an upper
    // one would depend on the machine.
    EXPECT_GE(load, 20'000);
    EXPECT_EQ(world->LastLoadDurationUs(), load);

    // The loop sees the 16.667 ms frame plus the load; the world counts only the frame.
    world->FrameAt(1'033'334 + load);
    // From 1'016'667 to 1'033'334 + load is 16'667 + load; taking the load off leaves 16'667, and
    // with the first frame that makes 33'334.
    EXPECT_EQ(world->RealTimeUs(), 2 * 16'667);
    EXPECT_EQ(world->LoadTimeInLastFrameUs(), 0);
    // The load is taken off once. This frame measures 16'667 on both clocks, so the total is
    // 50'001.
    world->FrameAt(1'050'001 + load);
    EXPECT_EQ(world->RealTimeUs(), 3 * 16'667);
}
} // namespace
