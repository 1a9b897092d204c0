// Destroying: the deferred flush, subtrees, the callbacks an object gets on its way out, shutdown.
#include "engine/world/World.h"
#include "tests/engine/world/CallbackProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using core_tests::AddProbe;
using core_tests::CallbackProbe;
using core_tests::Journal;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

// Half of the 0.02 s fixed step, so a world's first frame of this length runs no FixedUpdate. The
// second brings the sum to 0.02 and does run one; Take() drops those lines by default, so the
// expected lists leave them out.
constexpr float NoFixedStep = 0.01f;

// A asks for B's destroy from its own Update. B, C and D still get Update in that frame, but the
// flush comes before LateUpdate, which only A and D reach. The flush disables the whole subtree
// first and then destroys it, parent before child both times.
TEST(World, DestroyIsDeferredToTheFlushAndTakesTheChildren)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* a = AddProbe(world.World(), journal, "A");
    CallbackProbe* b = AddProbe(world.World(), journal, "B");
    CallbackProbe* c = AddProbe(world.World(), journal, "C", &b->GetTransform());
    AddProbe(world.World(), journal, "D");
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    const engine::Ref<engine::GameObject> bObject = &b->GetGameObject();
    const engine::Ref<engine::GameObject> cObject = &c->GetGameObject();
    const engine::Ref<CallbackProbe> cProbe = c;
    bool parentAliveInChildOnDestroy = false;
    // Runs inside the flush: B has had its OnDestroy by then, yet its handle must stay alive until
    // C's has run.
    c->onDestroy = [&](CallbackProbe&) { parentAliveInChildOnDestroy = bObject.IsAlive(); };
    a->onUpdate = [&](CallbackProbe&) {
        engine::Destroy(bObject.Get());
        EXPECT_TRUE(bObject.IsAlive()) << "still alive until the flush";
        EXPECT_TRUE(bObject->IsDestroyPending());
        a->onUpdate = nullptr;
    };
    const std::size_t before = world->ObjectCount();
    world.Step(1, NoFixedStep);

    const Lines expected = {"A.Update",    "B.Update",    "C.Update",    "D.Update",     "B.OnDisable",
                            "C.OnDisable", "B.OnDestroy", "C.OnDestroy", "A.LateUpdate", "D.LateUpdate"};
    EXPECT_EQ(journal.Take(), expected);
    EXPECT_TRUE(parentAliveInChildOnDestroy);
    EXPECT_FALSE(bObject.IsAlive());
    EXPECT_FALSE(cObject.IsAlive());
    EXPECT_FALSE(cProbe.IsAlive());
    EXPECT_FALSE(bObject.IsUnset()) << "a destroyed handle is empty, not unset";
    EXPECT_EQ(world->ObjectCount(), before - 2);

    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"}));
}

// The request is made in Start, and OnDisable and OnDestroy follow in the same frame with no
// Update before them.
TEST(World, DestroyedInStartOrFixedUpdateNeverSeesUpdate)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* victim = AddProbe(world.World(), journal, "V");
    victim->onStart = [](CallbackProbe& self) { engine::Destroy(&self.GetGameObject()); };
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"V.Awake", "V.OnEnable", "V.Start", "V.OnDisable", "V.OnDestroy"}));
}

// One state to destroy the probe in. With activeAtLoad false it never wakes; the other two flags
// change a probe that has already run a frame.
struct DestroyCallbackCase
{
    const char* name;
    bool activeAtLoad;
    bool deactivateFirst;
    bool disableFirst;
    Lines atDestroy;
};

class WorldDestroyCallbacks : public ::testing::TestWithParam<DestroyCallbackCase>
{
};

TEST_P(WorldDestroyCallbacks, OnDisableIfEnabledOnDestroyIfEverWoke)
{
    const DestroyCallbackCase& c = GetParam();
    Journal journal;
    TestWorld world;
    CallbackProbe* probe = nullptr;
    world->RegisterScene(1, "One", [&](engine::World& w) {
        probe = AddProbe(w, journal, "P");
        probe->GetGameObject().SetActive(c.activeAtLoad);
    });
    world.LoadAndStep(1);
    if (c.deactivateFirst)
    {
        probe->GetGameObject().SetActive(false);
    }
    if (c.disableFirst)
    {
        probe->SetEnabled(false);
    }
    world.Step(1, NoFixedStep);
    // Drops the wake lines and the OnDisable that the deactivation or disabling itself caused,
    // leaving only what the destroy sends.
    journal.lines.clear();
    engine::Destroy(&probe->GetGameObject());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), c.atDestroy);
}

// A probe that was deactivated or disabled has had its OnDisable already, so the destroy adds only
// OnDestroy. One that never woke gets neither.
INSTANTIATE_TEST_SUITE_P(
    States, WorldDestroyCallbacks,
    ::testing::Values(DestroyCallbackCase{"Active", true, false, false, {"P.OnDisable", "P.OnDestroy"}},
                      DestroyCallbackCase{"NeverActive", false, false, false, {}},
                      DestroyCallbackCase{"DeactivatedAfterWaking", true, true, false, {"P.OnDestroy"}},
                      DestroyCallbackCase{"ComponentDisabled", true, false, true, {"P.OnDestroy"}}),
    [](const ::testing::TestParamInfo<DestroyCallbackCase>& testCase) { return std::string(testCase.param.name); });

TEST(World, DestroyingOneComponentKeepsTheObject)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* probe = AddProbe(world.World(), journal, "P");
    engine::GameObject& object = probe->GetGameObject();
    world.Step(1, NoFixedStep);
    journal.lines.clear();
    const engine::Ref<CallbackProbe> ref = probe;
    // Lookup stops finding the probe at once, but the component lives on until the flush in the
    // next Step.
    engine::Destroy(probe);
    EXPECT_EQ(object.GetComponent<CallbackProbe>(), nullptr) << "a component on its way out is not found";
    EXPECT_TRUE(ref.IsAlive());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "P.OnDestroy"})) << "destroyed between frames: gone before Update";
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_TRUE(object.Components().empty());
}

// P asks for shutdown in its first Update, yet Q.Update and both LateUpdates still run. The
// teardown then finishes P before it touches Q, unlike the subtree destroy above, where both
// OnDisable calls come before the first OnDestroy.
TEST(World, ShutdownFromAHandlerWaitsForTheEndOfTheFrame)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* probe = AddProbe(world.World(), journal, "P");
    probe->onUpdate = [](CallbackProbe& self) { self.GetWorld().Shutdown(); };
    AddProbe(world.World(), journal, "Q");
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(),
              (Lines{"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "P.Start", "Q.Start", "P.Update", "Q.Update",
                     "P.LateUpdate", "Q.LateUpdate", "P.OnDisable", "P.OnDestroy", "Q.OnDisable", "Q.OnDestroy"}));
    EXPECT_TRUE(world->IsShutDown());
    world.Step(1, NoFixedStep);
    // Reads the raw lines, so a FixedUpdate would show too: two frames of 0.01 s would have made
    // one due.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(world->ObjectCount(), 0u);
}
} // namespace
