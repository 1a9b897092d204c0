// Lifecycle order: wake, enable, start and the per-frame callbacks, activation and deactivation.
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

// The fixed step is 0.02 s: one frame of NoFixedStep stays under it, while each frame of
// OneFixedStep runs exactly one, which lets a test pin down where FixedUpdate falls.
constexpr float NoFixedStep = 0.01f;
constexpr float OneFixedStep = 0.02f;

// Each object gets Awake and OnEnable together before the next one wakes; SceneLoaded comes after
// the last of them and before the first Start. From there on each phase runs through both objects
// before the next phase begins.
TEST(World, SceneLoadWakesThenRunsTheFrameInOrder)
{
    Journal journal;
    TestWorld world;
    world->RegisterScene(1, "Probe", [&](engine::World& w) {
        AddProbe(w, journal, "A");
        AddProbe(w, journal, "B");
    });
    const engine::Subscription loaded =
        world->SceneLoaded.Join([&](int index) { journal.Note("SceneLoaded " + std::to_string(index)); });
    world->LoadScene(1);
    EXPECT_TRUE(journal.lines.empty()) << "a load waits for the next frame";
    world.Step(1, OneFixedStep);
    const Lines expected = {"A.Awake",  "A.OnEnable",   "B.Awake",       "B.OnEnable",    "SceneLoaded 1",
                            "A.Start",  "B.Start",      "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                            "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(journal.Take(""), expected);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);

    world.Step(1, OneFixedStep);
    const Lines next = {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(journal.Take(""), next) << "Start runs once";
}

// Components are made in the order X1, Y2, X3. Waking goes object by object, so X3 comes before
// Y2; Update and LateUpdate go by creation, so once enabled Y2 runs between X1 and X3.
TEST(World, WakeFollowsObjectOrderUpdateFollowsComponentCreationOrder)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* late = nullptr;
    world->RegisterScene(1, "Order", [&](engine::World& w) {
        engine::GameObject* x = w.CreateGameObject("X");
        x->AddComponent<CallbackProbe>(journal, "X1");
        late = w.CreateGameObject("Y")->AddComponent<CallbackProbe>(journal, "Y2");
        late->SetEnabled(false);
        x->AddComponent<CallbackProbe>(journal, "X3");
    });
    world.LoadAndStep(1);
    const Lines load = {"X1.Awake", "X1.OnEnable", "X3.Awake",  "X3.OnEnable",   "Y2.Awake",     "X1.Start",
                        "X3.Start", "X1.Update",   "X3.Update", "X1.LateUpdate", "X3.LateUpdate"};
    EXPECT_EQ(journal.Take(), load) << "a disabled component wakes but is not enabled";

    // The first enable also brings the Start that was held back, and it comes before the first
    // Update of that frame.
    late->SetEnabled(true);
    world.Step(1, NoFixedStep);
    const Lines enabled = {"Y2.OnEnable", "Y2.Start",      "X1.Update",     "Y2.Update",
                           "X3.Update",   "X1.LateUpdate", "Y2.LateUpdate", "X3.LateUpdate"};
    EXPECT_EQ(journal.Take(), enabled);
}

// phase names the callback of A that makes B; the lists are the whole journal of that frame and of
// the one after, FixedUpdate included.
struct CreatedDuringCase
{
    const char* phase;
    Lines sameFrame;
    Lines nextFrame;
};

class WorldCreatedDuring : public ::testing::TestWithParam<CreatedDuringCase>
{
};

TEST_P(WorldCreatedDuring, StartsBeforeItsFirstUpdateAndLateUpdate)
{
    const CreatedDuringCase& c = GetParam();
    Journal journal;
    TestWorld world;
    CallbackProbe* a = AddProbe(world.World(), journal, "A");
    // Gets A's Awake and Start out of the way, so B's are the only ones in the lists.
    world.Step(1, OneFixedStep);
    journal.lines.clear();

    bool made = false;
    const CallbackProbe::Action make = [&](CallbackProbe& self) {
        // A's callback runs in both frames, so the flag keeps it from making a second B.
        if (!made)
        {
            made = true;
            AddProbe(self.GetWorld(), journal, "B");
        }
    };
    const std::string phase = c.phase;
    (phase == "FixedUpdate" ? a->onFixedUpdate : phase == "Update" ? a->onUpdate : a->onLateUpdate) = make;

    world.Step(1, OneFixedStep);
    EXPECT_EQ(journal.Take(""), c.sameFrame);
    world.Step(1, OneFixedStep);
    EXPECT_EQ(journal.Take(""), c.nextFrame);
}

// B wakes at once inside A's callback, but its Start comes later. Made in FixedUpdate, B misses
// that step but gets Update. Made in Update, it starts before LateUpdate and gets its first Update
// a frame later. Made in LateUpdate, it starts at the head of the next frame, before the fixed
// step.
INSTANTIATE_TEST_SUITE_P(
    Phases, WorldCreatedDuring,
    ::testing::Values(
        CreatedDuringCase{"FixedUpdate",
                          {"A.FixedUpdate", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                           "B.LateUpdate"},
                          {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
        CreatedDuringCase{
            "Update",
            {"A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "B.Start", "A.LateUpdate", "B.LateUpdate"},
            {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
        CreatedDuringCase{
            "LateUpdate",
            {"A.FixedUpdate", "A.Update", "A.LateUpdate", "B.Awake", "B.OnEnable"},
            {"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}}),
    [](const ::testing::TestParamInfo<CreatedDuringCase>& testCase) { return std::string(testCase.param.phase); });

TEST(World, DeactivationDisablesObjectsBelowButKeepsTheirOwnFlags)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* parent = AddProbe(world.World(), journal, "P");
    CallbackProbe* child = AddProbe(world.World(), journal, "C", &parent->GetTransform());
    CallbackProbe* hidden = AddProbe(world.World(), journal, "H", &parent->GetTransform());
    // H is turned off by its own flag before its parent is, so switching P off and on again must
    // leave it alone.
    hidden->GetGameObject().SetActive(false);
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    // The callbacks come from inside SetActive, with no frame needed, parent first.
    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "C.OnDisable"}));
    EXPECT_TRUE(parent->Enabled());
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());
    EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
    world.Step(2, NoFixedStep);
    EXPECT_TRUE(journal.lines.empty()) << "no updates while inactive";

    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnEnable", "C.OnEnable"})) << "no second Awake; H stays inactive";
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"})) << "no second Start";
}

TEST(World, DisablingAComponentStopsOnlyItsUpdates)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* first = AddProbe(world.World(), journal, "A");
    first->GetGameObject().AddComponent<CallbackProbe>(journal, "B");
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    first->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable"}));
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->IsActiveAndEnabled());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"B.Update", "B.LateUpdate"}));
    // The journal isn't taken here, so A.OnEnable shows up with the frame's lines. A has kept its
    // place ahead of B, and there is no second Start.
    first->SetEnabled(true);
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(World, ObjectsInactiveAtLoadWakeWhenFirstActivated)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* popup = nullptr;
    world->RegisterScene(1, "Popups", [&](engine::World& w) {
        popup = AddProbe(w, journal, "Popup");
        AddProbe(w, journal, "Button", &popup->GetTransform());
        // Turned off before the loaded objects are woken, so neither the popup nor the button
        // below it gets an Awake during the load.
        popup->GetGameObject().SetActive(false);
    });
    world.LoadAndStep(1);
    world.Step(2, NoFixedStep);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(popup->IsAwake());

    // The first activation wakes the whole subtree on the spot, parent before child; Start still
    // waits for the next frame.
    popup->GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"Popup.Awake", "Popup.OnEnable", "Button.Awake", "Button.OnEnable"}));
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"Popup.Start", "Button.Start", "Popup.Update", "Button.Update", "Popup.LateUpdate",
                                     "Button.LateUpdate"}));
}

// Deactivation from within Awake cuts the waking short: A gets no OnEnable, and neither B on the
// same object nor the child is woken.
TEST(World, AwakeThatDeactivatesItsOwnObjectStillRuns)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* first = nullptr;
    world->RegisterScene(1, "Self", [&](engine::World& w) {
        first = AddProbe(w, journal, "A");
        first->onAwake = [](CallbackProbe& self) { self.GetGameObject().SetActive(false); };
        first->GetGameObject().AddComponent<CallbackProbe>(journal, "B");
        AddProbe(w, journal, "Child", &first->GetTransform());
    });
    world.LoadAndStep(1);
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake"}));
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    first->onAwake = nullptr;
    // A has had its Awake and gets only OnEnable; B and the child are still unwoken and get both.
    first->GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnEnable", "B.Awake", "B.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

TEST(World, ActivationInADestroyFlushSkipsComponentsDestroyedInIt)
{
    // X is inactive: A (destroyed in this flush), B, and a child with C. D's OnDestroy, later in the same flush,
    // activates X while A is dead but still listed on it.
    Journal journal;
    TestWorld world;
    CallbackProbe* a = AddProbe(world.World(), journal, "A");
    engine::GameObject& x = a->GetGameObject();
    x.SetActive(false);
    // Added under an inactive object, so B and C stay unwoken until D turns X on. A woke before X
    // was turned off, which is why it later gets OnDestroy but no OnDisable.
    x.AddComponent<CallbackProbe>(journal, "B");
    AddProbe(world.World(), journal, "C", &x.GetTransform());
    CallbackProbe* d = AddProbe(world.World(), journal, "D");
    d->onDestroy = [&x](CallbackProbe&) { x.SetActive(true); };
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    // The order matters: A must be dead before D's OnDestroy activates X. Only the components are
    // destroyed, so the reference x stays good.
    engine::Destroy(a);
    engine::Destroy(d);
    world.Step(1, NoFixedStep);
    // No A.OnEnable may appear after D.OnDestroy. B and C wake inside the flush, and since it runs
    // ahead of Start and Update here, they still get both in this frame.
    EXPECT_EQ(journal.Take(),
              (Lines{"A.OnDestroy", "D.OnDisable", "D.OnDestroy", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                     "B.Start", "C.Start", "B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
}

TEST(World, ApplicationPauseReachesWokenComponentsOfActiveObjects)
{
    Journal journal;
    TestWorld world;
    AddProbe(world.World(), journal, "Active");
    // A probe added outside a scene load wakes at once, so Hidden is awake too; it is left out
    // because its object is inactive. No frame is stepped, so pause and resume are sent straight
    // from the calls.
    AddProbe(world.World(), journal, "Hidden")->GetGameObject().SetActive(false);
    journal.lines.clear();
    world->SetApplicationPaused(true);
    world->SetApplicationPaused(false);
    EXPECT_EQ(journal.Take(), (Lines{"Active.Pause", "Active.Resume"}));
}
} // namespace
