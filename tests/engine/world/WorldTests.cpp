/*
 * Pins down what a World does in a frame, and in what order, by stepping it with chosen deltas and
 * comparing the callbacks that ran with exact lists. Probes write a line such as "A.Update" to a
 * Journal for their callbacks, and their hooks let a test act from inside a callback; Take hands
 * over the lines gathered so far and leaves the journal empty. The order that emerges is posted
 * work, scene load with its wakes, Start, FixedUpdate, Update, LateUpdate, and at the end a
 * requested shutdown. Destroyed objects go in flushes between these phases, for example after
 * Start and after Update. Parameterised tests cover creation in different phases, fixed step
 * counts, destroy callbacks and the clock.
 */
#include "engine/world/World.h"
#include "tests/engine/world/CallbackProbe.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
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

// Half a fixed step, so one such frame does not reach a FixedUpdate by itself. Where several
// frames add up to one, the lists still leave it out, because they are read with Take() and not
// with Take("").
constexpr float NoFixedStep = 0.01f;
// Exactly one fixed step, so a frame of this length runs FixedUpdate once and leaves no remainder.
constexpr float OneFixedStep = 0.02f;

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
    // SceneLoaded comes after the whole scene has woken and before the first Start, so a listener
    // finds the objects awake but not yet started. Start also comes before FixedUpdate, not merely
    // before Update.
    const Lines expected = {"A.Awake",  "A.OnEnable",   "B.Awake",       "B.OnEnable",    "SceneLoaded 1",
                            "A.Start",  "B.Start",      "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                            "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(journal.Take(""), expected);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);

    world.Step(1, OneFixedStep);
    const Lines next = {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"};
    EXPECT_EQ(journal.Take(""), next) << "Start runs once";
}

// Two orders are told apart here. Waking goes object by object, so X3 wakes before Y2 although it
// was added later; updates go by component creation, which gives X1, Y2, X3.
TEST(World, WakeFollowsObjectOrderUpdateFollowsComponentCreationOrder)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* late = nullptr;
    world->RegisterScene(1, "Order", [&](engine::World& w) {
        engine::GameObject* x = w.CreateGameObject("X");
        x->AddComponent<CallbackProbe>(journal, "X1");
        late = w.CreateGameObject("Y")->AddComponent<CallbackProbe>(journal, "Y2");
        // This happens while the scene is still being built, so Y2 is already disabled when the
        // wake reaches it.
        late->SetEnabled(false);
        x->AddComponent<CallbackProbe>(journal, "X3");
    });
    world.LoadAndStep(1);
    const Lines load = {"X1.Awake", "X1.OnEnable", "X3.Awake",  "X3.OnEnable",   "Y2.Awake",     "X1.Start",
                        "X3.Start", "X1.Update",   "X3.Update", "X1.LateUpdate", "X3.LateUpdate"};
    EXPECT_EQ(journal.Take(), load) << "a disabled component wakes but is not enabled";

    // Start was held back while Y2 was disabled. It runs in the first frame after enabling, and Y2
    // takes the place between X1 and X3 that its creation gave it.
    late->SetEnabled(true);
    world.Step(1, NoFixedStep);
    const Lines enabled = {"Y2.OnEnable", "Y2.Start",      "X1.Update",     "Y2.Update",
                           "X3.Update",   "X1.LateUpdate", "Y2.LateUpdate", "X3.LateUpdate"};
    EXPECT_EQ(journal.Take(), enabled);
}

struct CreatedDuringCase
{
    // Names the callback of A that creates B, and also the test instance.
    const char* phase;
    // Lines of the frame in which B is created, then of the frame after it. B wakes inside the
    // creating callback, so its Awake directly follows the line of that callback.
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
    // A is created straight in the world, without a scene. The step after it gets Awake and Start
    // out of the way so that the lists below hold nothing but steady frames and B's arrival.
    CallbackProbe* a = AddProbe(world.World(), journal, "A");
    world.Step(1, OneFixedStep);
    journal.lines.clear();

    // The hook stays on A and fires again in the next frame; without this flag it would create
    // another B there.
    bool made = false;
    const CallbackProbe::Action make = [&](CallbackProbe& self) {
        if (!made)
        {
            made = true;
            AddProbe(self.GetWorld(), journal, "B");
        }
    };
    // The copy to a string makes the comparisons below go by text; comparing the char pointers
    // would go by address. Any name other than FixedUpdate and Update selects the LateUpdate hook.
    const std::string phase = c.phase;
    (phase == "FixedUpdate" ? a->onFixedUpdate : phase == "Update" ? a->onUpdate : a->onLateUpdate) = make;

    world.Step(1, OneFixedStep);
    EXPECT_EQ(journal.Take(""), c.sameFrame);
    world.Step(1, OneFixedStep);
    EXPECT_EQ(journal.Take(""), c.nextFrame);
}

// A phase that is already running does not pick B up, but the next one does, with Start in front
// of it. Made in FixedUpdate, B misses that step and starts before Update. Made in LateUpdate, it
// has no phase left in the frame, so Start waits for the next frame and comes before FixedUpdate
// there.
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

class StepCounter final : public engine::Component
{
  public:
    void FixedUpdate() override
    {
        ++steps;
        // Read inside FixedUpdate, where DeltaTime gives the length of the fixed step and not that
        // of the frame: a 0.05 s frame still yields 0.02 here.
        fixedDelta = engine::Time::DeltaTime();
    }
    int steps = 0;
    float fixedDelta = 0.0f;
};

struct FixedStepCase
{
    // Real seconds per frame, before the cap and the time scale are applied.
    float delta;
    int frames;
    float timeScale;
    int expectedSteps;
};

class WorldFixedSteps : public ::testing::TestWithParam<FixedStepCase>
{
};

TEST_P(WorldFixedSteps, RunAsManyAsGameTimeAllowsCapped)
{
    const FixedStepCase& c = GetParam();
    TestWorld world;
    auto* counter = world->CreateGameObject("Counter")->AddComponent<StepCounter>();
    world.SetTimeScale(c.timeScale);
    world.Step(c.frames, c.delta);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    // Cases without a fixed step leave fixedDelta at its initial zero, so there is nothing to
    // compare.
    if (counter->steps > 0)
    {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
}

// Time left over carries to the next frame: 0.05 s holds two steps, but three such frames make
// 0.15 s and seven steps, not six. A 1 s frame is cut to 1/3 s, which holds 16 whole steps. With
// scale 3 that third becomes 1 s of game time, or 50 steps, of which 17 run. Scale 0 gives no game
// time and so no steps.
INSTANTIATE_TEST_SUITE_P(Deltas, WorldFixedSteps,
                         ::testing::Values(FixedStepCase{0.01f, 1, 1.0f, 0}, FixedStepCase{0.01f, 2, 1.0f, 1},
                                           FixedStepCase{0.02f, 1, 1.0f, 1}, FixedStepCase{0.05f, 1, 1.0f, 2},
                                           FixedStepCase{0.05f, 3, 1.0f, 7}, FixedStepCase{0.1f, 3, 1.0f, 15},
                                           // a long frame is cut to the maximum delta (1/3 s)
                                           FixedStepCase{1.0f, 1, 1.0f, 16}, FixedStepCase{0.1f, 4, 0.0f, 0},
                                           FixedStepCase{0.1f, 1, 2.0f, 10},
                                           // more steps than a maximum frame holds are dropped
                                           FixedStepCase{1.0f, 1, 3.0f, 17}));

TEST(World, DestroyIsDeferredToTheFlushAndTakesTheChildren)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* a = AddProbe(world.World(), journal, "A");
    CallbackProbe* b = AddProbe(world.World(), journal, "B");
    // C hangs below B and is not destroyed by name; it has to go because its parent goes.
    CallbackProbe* c = AddProbe(world.World(), journal, "C", &b->GetTransform());
    AddProbe(world.World(), journal, "D");
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    // These handles are taken while the objects live, because the raw pointers b and c must not be
    // used once the flush has run.
    const engine::Ref<engine::GameObject> bObject = &b->GetGameObject();
    const engine::Ref<engine::GameObject> cObject = &c->GetGameObject();
    const engine::Ref<CallbackProbe> cProbe = c;
    bool parentAliveInChildOnDestroy = false;
    // By the time this runs, B has had its own OnDestroy. That its handle still reads alive shows
    // that a parent can be reached from a child's OnDestroy.
    c->onDestroy = [&](CallbackProbe&) { parentAliveInChildOnDestroy = bObject.IsAlive(); };
    a->onUpdate = [&](CallbackProbe&) {
        // B and C still get their Update in this frame, since the flush waits until the Update
        // phase has ended.
        engine::Destroy(bObject.Get());
        EXPECT_TRUE(bObject.IsAlive()) << "still alive until the flush";
        EXPECT_TRUE(bObject->IsDestroyPending());
        a->onUpdate = nullptr;
    };
    const std::size_t before = world->ObjectCount();
    world.Step(1, NoFixedStep);

    // The flush falls between Update and LateUpdate. It disables the whole branch from the top
    // down before the first OnDestroy, so no object in the branch is destroyed while another is
    // still enabled.
    const Lines expected = {"A.Update",    "B.Update",    "C.Update",    "D.Update",     "B.OnDisable",
                            "C.OnDisable", "B.OnDestroy", "C.OnDestroy", "A.LateUpdate", "D.LateUpdate"};
    EXPECT_EQ(journal.Take(), expected);
    EXPECT_TRUE(parentAliveInChildOnDestroy);
    EXPECT_FALSE(bObject.IsAlive());
    EXPECT_FALSE(cObject.IsAlive());
    EXPECT_FALSE(cProbe.IsAlive());
    EXPECT_FALSE(bObject.IsUnset()) << "a destroyed handle is empty, not unset";
    // Four objects before, two after: B and its child C.
    EXPECT_EQ(world->ObjectCount(), before - 2);

    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"}));
}

TEST(World, DestroyedInStartOrFixedUpdateNeverSeesUpdate)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* victim = AddProbe(world.World(), journal, "V");
    // A flush also follows Start, so V is gone before the Update phase of the very frame in which
    // it started.
    victim->onStart = [](CallbackProbe& self) { engine::Destroy(&self.GetGameObject()); };
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"V.Awake", "V.OnEnable", "V.Start", "V.OnDisable", "V.OnDestroy"}));
}

struct DestroyCallbackCase
{
    const char* name;
    // Applied inside the scene function, before anything wakes; false therefore means that the
    // probe's Awake does not run at all.
    bool activeAtLoad;
    // The next two flags act after the load, when the probe has already woken: one switches off
    // its object, the other just the component.
    bool deactivateFirst;
    bool disableFirst;
    // Lines written by the destruction alone; what the earlier switching wrote is cleared first.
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
    journal.lines.clear();
    // The object is destroyed between frames, so the callbacks come from the flush inside the next
    // step.
    engine::Destroy(&probe->GetGameObject());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), c.atDestroy);
}

// OnDisable pairs with an earlier OnEnable, and OnDestroy with an earlier Awake. A probe that was
// switched off after waking has had its OnDisable already and gets OnDestroy alone, while one that
// did not wake gets neither.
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
    // The object outlives its component, so this reference stays good after the probe itself is
    // gone.
    engine::GameObject& object = probe->GetGameObject();
    world.Step(1, NoFixedStep);
    journal.lines.clear();
    const engine::Ref<CallbackProbe> ref = probe;
    // Passing the component and not its object limits the destruction to the component. Lookup
    // stops finding it at once, although handles to it stay alive until the flush.
    engine::Destroy(probe);
    EXPECT_EQ(object.GetComponent<CallbackProbe>(), nullptr) << "a component on its way out is not found";
    EXPECT_TRUE(ref.IsAlive());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "P.OnDestroy"})) << "destroyed between frames: gone before Update";
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_TRUE(object.Components().empty());
}

TEST(World, DeactivationDisablesObjectsBelowButKeepsTheirOwnFlags)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* parent = AddProbe(world.World(), journal, "P");
    CallbackProbe* child = AddProbe(world.World(), journal, "C", &parent->GetTransform());
    CallbackProbe* hidden = AddProbe(world.World(), journal, "H", &parent->GetTransform());
    // H is switched off by its own flag, which the parent's switching below must leave untouched.
    hidden->GetGameObject().SetActive(false);
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    // The callbacks run inside SetActive, parent first, with no frame in between. H is silent
    // because it was already inactive.
    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"P.OnDisable", "C.OnDisable"}));
    // The flags of the component and of the child object keep their values; just the combined
    // state in the hierarchy changes. That is how the later activation knows what to bring back.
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
    // B sits on the same object as A, so disabling A must neither touch B nor switch off the
    // object.
    first->GetGameObject().AddComponent<CallbackProbe>(journal, "B");
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    first->SetEnabled(false);
    EXPECT_EQ(journal.Take(), (Lines{"A.OnDisable"}));
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->IsActiveAndEnabled());
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"B.Update", "B.LateUpdate"}));
    // A returns to its place before B and does not start a second time.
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
        // The popup is switched off before the scene wakes, which holds back its child Button as
        // well, although Button's own flag is not changed.
        popup->GetGameObject().SetActive(false);
    });
    world.LoadAndStep(1);
    world.Step(2, NoFixedStep);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(popup->IsAwake());

    // The late wake happens inside SetActive and finishes each component's Awake and OnEnable
    // before going on to the next. Start still waits for a frame.
    popup->GetGameObject().SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"Popup.Awake", "Popup.OnEnable", "Button.Awake", "Button.OnEnable"}));
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"Popup.Start", "Button.Start", "Popup.Update", "Button.Update", "Popup.LateUpdate",
                                     "Button.LateUpdate"}));
}

TEST(World, AwakeThatDeactivatesItsOwnObjectStillRuns)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* first = nullptr;
    world->RegisterScene(1, "Self", [&](engine::World& w) {
        first = AddProbe(w, journal, "A");
        // The object goes inactive in the middle of its own wake: A's Awake finishes but no
        // OnEnable follows, and neither B nor Child is woken.
        first->onAwake = [](CallbackProbe& self) { self.GetGameObject().SetActive(false); };
        first->GetGameObject().AddComponent<CallbackProbe>(journal, "B");
        AddProbe(w, journal, "Child", &first->GetTransform());
    });
    world.LoadAndStep(1);
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"A.Awake"}));
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    first->onAwake = nullptr;
    // A has woken already and gets just its missing OnEnable, while B and Child wake here for the
    // first time.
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
    // A woke when it was added, because X was still active then. B and C are added after this line
    // and so stay asleep.
    x.SetActive(false);
    x.AddComponent<CallbackProbe>(journal, "B");
    AddProbe(world.World(), journal, "C", &x.GetTransform());
    CallbackProbe* d = AddProbe(world.World(), journal, "D");
    d->onDestroy = [&x](CallbackProbe&) { x.SetActive(true); };
    world.Step(1, NoFixedStep);
    journal.lines.clear();

    // The order of these two calls matters: A's OnDestroy has to run before D's, so that X is
    // activated while A is already dead.
    engine::Destroy(a);
    engine::Destroy(d);
    world.Step(1, NoFixedStep);
    // A gets no OnDisable because it was disabled along with X, and no OnEnable when X comes back.
    // B and C wake inside the flush, which is early enough for Start and both updates in the same
    // frame.
    EXPECT_EQ(journal.Take(),
              (Lines{"A.OnDestroy", "D.OnDisable", "D.OnDestroy", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                     "B.Start", "C.Start", "B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"B.Update", "C.Update", "B.LateUpdate", "C.LateUpdate"}));
}

TEST(World, LoadDestroysTheSceneAndKeepsPersistentObjects)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* keeper = nullptr;
    CallbackProbe* old = nullptr;
    world->RegisterScene(1, "First", [&](engine::World& w) {
        keeper = AddProbe(w, journal, "K");
        keeper->onAwake = [](CallbackProbe& self) { self.GetWorld().DontDestroyOnLoad(&self.GetGameObject()); };
        // Only K asks to be kept; its child stays with it, as the updates after the load show.
        AddProbe(w, journal, "KChild", &keeper->GetTransform());
        old = AddProbe(w, journal, "O");
        AddProbe(w, journal, "OChild", &old->GetTransform());
    });
    world->RegisterScene(2, "Second", [&](engine::World& w) { AddProbe(w, journal, "N"); });
    std::vector<int> loaded;
    const engine::Subscription subscription = world->SceneLoaded.Join([&](int index) { loaded.push_back(index); });
    world.LoadAndStep(1);
    journal.lines.clear();
    const engine::Ref<engine::GameObject> oldObject = &old->GetGameObject();

    old->onUpdate = [](CallbackProbe& self) {
        // Called in the middle of Update, the request must not disturb the running frame: O, which
        // is about to be replaced, still gets its LateUpdate.
        self.GetWorld().LoadScene(2);
        self.onUpdate = nullptr;
    };
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"K.Update", "KChild.Update", "O.Update", "OChild.Update", "K.LateUpdate",
                                     "KChild.LateUpdate", "O.LateUpdate", "OChild.LateUpdate"}))
        << "the frame that asks for a load runs on normally";
    EXPECT_TRUE(world->IsSceneLoadPending());

    // Old objects leave before N wakes, so the two scenes do not overlap. K updates ahead of N
    // because it is older.
    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"O.OnDisable", "OChild.OnDisable", "O.OnDestroy", "OChild.OnDestroy", "N.Awake",
                                     "N.OnEnable", "N.Start", "K.Update", "KChild.Update", "N.Update", "K.LateUpdate",
                                     "KChild.LateUpdate", "N.LateUpdate"}));
    EXPECT_FALSE(oldObject.IsAlive());
    EXPECT_TRUE(keeper->GetGameObject().IsPersistent());
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 2);
    // The subscription was made before the first load, hence the 1 in front.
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
    // Asking for 2 before 1 shows that requests are served in the order of the calls and not by
    // index.
    world->LoadScene(2);
    world->LoadScene(1);

    world.Step(1, NoFixedStep);
    EXPECT_EQ(journal.Take(), (Lines{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "S.LateUpdate"}));
    EXPECT_EQ(world->ActiveSceneBuildIndex(), 2);
    EXPECT_TRUE(world->IsSceneLoadPending());
    // One request is served per frame, so scene 2 gets a complete frame of its own before scene 1
    // replaces it.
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
    // Index 7 has no scene function. The request costs one log line and leaves both the active
    // index and the object of scene 1 as they were.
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
    // Shared by all managers of a run, which is how a duplicate can find the original. The start
    // counter works the same way, while ticks belongs to a single manager.
    static inline engine::RunLocal<engine::Ref<Manager>> instance;
    static inline engine::RunLocal<int> startsInRun;

    void Awake() override
    {
        // Both halves are needed: a dead instance may be replaced, and a manager must not take
        // itself for a duplicate.
        if (instance->IsAlive() && instance->Get() != this)
        {
            engine::Destroy(&GetGameObject());
            // Without this return the duplicate would go on to overwrite the instance, since
            // Destroy leaves it alive until the flush.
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
            // The routine counts from the frame after Start, so ticks equals the number of frames
            // that followed the load frame.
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

    // The same frame brings the reload, the duplicate's wake and removal, and one more turn of the
    // original's routine, which takes ticks from 3 to 4.
    world.LoadAndStep(0);
    const std::vector<Manager*> managers = world->FindObjectsByType<Manager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front(), original);
    EXPECT_EQ(*Manager::startsInRun, 1) << "the duplicate never starts";
    EXPECT_EQ(original->ticks, 4) << "its routine runs on across the load";
    // Two objects were there before as well, but the Level among them is a new one.
    EXPECT_EQ(world->ObjectCount(), 2u) << "the manager and the new level";
}

TEST(World, FrameAtLeavesTheLoadTimeOutOfTheNextDelta)
{
    TestWorld world;
    world->RegisterScene(1, "Slow", [](engine::World&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    // Sets the starting point of the clock; the delta is zero because no earlier frame exists.
    world->FrameAt(1'000'000);
    EXPECT_EQ(world->UnscaledDeltaTime(), 0.0f);
    world->LoadScene(1);
    // This frame is 16'667 long by its timestamps. The scene load then runs inside it and is
    // measured separately.
    world->FrameAt(1'016'667);
    const std::int64_t load = world->LoadTimeInLastFrameUs();
    // The real length of the sleep varies, so later timestamps use the measured value and not a
    // fixed 20'000.
    EXPECT_GE(load, 20'000);
    EXPECT_EQ(world->LastLoadDurationUs(), load);

    // The loop sees the 16.667 ms frame plus the load; the world counts only the frame.
    world->FrameAt(1'033'334 + load);
    // The timestamps are 16'667 + load apart, but the clock advances by 16'667, from 16'667 to
    // 33'334.
    EXPECT_EQ(world->RealTimeUs(), 2 * 16'667);
    EXPECT_EQ(world->LoadTimeInLastFrameUs(), 0);
    // No load ran in the frame before, so nothing is taken off now and the clock reaches 50'001.
    world->FrameAt(1'050'001 + load);
    EXPECT_EQ(world->RealTimeUs(), 3 * 16'667);
}

struct TimeCase
{
    float realDelta;
    float timeScale;
    // Zero or less keeps the world's default maximum of 1/3 s.
    float maximumDelta;
    float expectedDelta;
};

class WorldTime : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(WorldTime, DeltaIsTheCappedRealDeltaTimesTheScale)
{
    const TimeCase& c = GetParam();
    TestWorld world;
    world.SetTimeScale(c.timeScale);
    if (c.maximumDelta > 0.0f)
    {
        world->SetMaximumDeltaTime(c.maximumDelta);
    }
    // Three equal frames let the totals be checked as three times a single delta.
    world.Step(3, c.realDelta);
    EXPECT_NEAR(world->DeltaTime(), c.expectedDelta, 1e-6f);
    // The unscaled delta is neither capped nor scaled. In the 4.5 s case with a maximum of 1 it
    // still reads 4.5, and the real time adds up to 13.5 s.
    EXPECT_NEAR(world->UnscaledDeltaTime(), c.realDelta, 1e-6f);
    EXPECT_NEAR(world->GameTime(), 3.0 * c.expectedDelta, 1e-5);
    EXPECT_NEAR(world->RealtimeSinceStartup(), 3.0 * c.realDelta, 1e-5);
    EXPECT_EQ(world->FrameCount(), 3u);
}

// The cap comes before the scale: 4.5 s with maximum 1 and scale 2 gives 1 x 2 = 2 s, above the
// maximum itself. A scale of -2 counts as zero, so game time does not run backwards. Raising the
// maximum to 5 lets 4.5 s through whole.
INSTANTIATE_TEST_SUITE_P(Cases, WorldTime,
                         ::testing::Values(TimeCase{0.1f, 1.0f, 0.0f, 0.1f}, TimeCase{0.1f, 0.5f, 0.0f, 0.05f},
                                           TimeCase{0.1f, 0.0f, 0.0f, 0.0f}, TimeCase{0.1f, -2.0f, 0.0f, 0.0f},
                                           TimeCase{1.0f, 1.0f, 0.0f, 1.0f / 3.0f}, TimeCase{4.5f, 1.0f, 5.0f, 4.5f},
                                           TimeCase{4.5f, 2.0f, 1.0f, 2.0f}));

TEST(World, TimeDefaultsAndFrameRateCap)
{
    TestWorld world;
    EXPECT_NEAR(world->MaximumDeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    // With the default of -1 no frame rate is set, and the interval is 0.
    EXPECT_EQ(world->TargetFrameRate(), -1);
    EXPECT_EQ(world->TargetFrameIntervalUs(), 0);
    world->SetTargetFrameRate(120);
    EXPECT_EQ(world->TargetFrameIntervalUs(), 8333);
    world->SetTargetFrameRate(60);
    // The interval is rounded to the nearest microsecond: 1'000'000 / 60 is 16'666.67 and becomes
    // 16'667, while 1'000'000 / 120 is 8'333.33 and becomes 8'333.
    EXPECT_EQ(world->TargetFrameIntervalUs(), 16667);
}

TEST(World, PostedWorkRunsFirstInTheFrame)
{
    Journal journal;
    TestWorld world;
    world->RegisterScene(1, "One", [&](engine::World& w) { AddProbe(w, journal, "P"); });
    world->LoadScene(1);
    // Posted after the load was requested, this still runs before it, so the two do not share one
    // queue ordered by call.
    world->Dispatcher().Post([&] { journal.Note("posted"); });
    world.Step(1, NoFixedStep);
    const Lines expected = {"posted", "P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"};
    EXPECT_EQ(journal.Take(), expected);
}

TEST(World, ShutdownFromAHandlerWaitsForTheEndOfTheFrame)
{
    Journal journal;
    TestWorld world;
    CallbackProbe* probe = AddProbe(world.World(), journal, "P");
    // Shutdown is called while the probes are being updated. Tearing down at once would take Q
    // away before its Update, so the world finishes the frame first.
    probe->onUpdate = [](CallbackProbe& self) { self.GetWorld().Shutdown(); };
    AddProbe(world.World(), journal, "Q");
    world.Step(1, NoFixedStep);
    // The teardown follows the last LateUpdate and goes probe by probe: P is disabled and
    // destroyed before Q is touched.
    EXPECT_EQ(journal.Take(),
              (Lines{"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "P.Start", "Q.Start", "P.Update", "Q.Update",
                     "P.LateUpdate", "Q.LateUpdate", "P.OnDisable", "P.OnDestroy", "Q.OnDisable", "Q.OnDestroy"}));
    EXPECT_TRUE(world->IsShutDown());
    // Stepping a world that has shut down is allowed and runs no callbacks.
    world.Step(1, NoFixedStep);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST(World, ApplicationPauseReachesWokenComponentsOfActiveObjects)
{
    Journal journal;
    TestWorld world;
    AddProbe(world.World(), journal, "Active");
    // This probe wakes when it is added and is hidden afterwards, so it is the inactive object and
    // not a missing Awake that keeps the pause from it.
    AddProbe(world.World(), journal, "Hidden")->GetGameObject().SetActive(false);
    journal.lines.clear();
    world->SetApplicationPaused(true);
    world->SetApplicationPaused(false);
    // No frame was stepped: both calls deliver their message directly.
    EXPECT_EQ(journal.Take(), (Lines{"Active.Pause", "Active.Resume"}));
}

TEST(World, WorldsMayEndInAnyOrder)
{
    auto first = std::make_unique<engine::World>();
    auto second = std::make_unique<engine::World>();
    // Constructing a world makes it the current one, so the newest of the two is expected here.
    EXPECT_EQ(engine::World::Current(), second.get());
    // Ending a world that is not current must leave the current one alone.
    first.reset();
    EXPECT_EQ(engine::World::Current(), second.get());
    auto third = std::make_unique<engine::World>();
    // When the current world ends, an older one that still lives takes over. That has to be
    // second, because first is already gone.
    third.reset();
    EXPECT_EQ(engine::World::Current(), second.get());
    second.reset();
    EXPECT_EQ(engine::World::Current(), nullptr);
}
} // namespace
