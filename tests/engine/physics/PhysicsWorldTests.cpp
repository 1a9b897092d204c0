/*
 * Checks trigger contacts in the physics world: which pairs of colliders are reported, in what
 * order Enter, Stay and Exit arrive, and what happens when objects move, leave, return or gain a
 * body. Most tests change the scene, run fixed steps and compare a journal of callback lines with
 * the exact expected list. Frames of 0.02 s give one fixed step each. The last test builds a
 * random scene and compares the reported contacts with a brute-force search.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;
using testing_support::TestWorld;

using Journal = std::vector<std::string>;

// Writes "Object.Phase(Other)" for every trigger callback its object gets.
class ContactJournal final : public engine::Component
{
  public:
    // The label follows the object's name, so two journals on one object can be told apart, as in
    // "Train#2.Enter(RailA)".
    explicit ContactJournal(Journal* journal, std::string label = {}) : _journal(journal), _label(std::move(label)) {}

    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

    // Optional hook for Enter. It runs after the line is written and while callbacks are still
    // being sent, so a test can change the world in the middle of a step.
    std::function<void(Collider&)> onEnter;

  private:
    void Note(const char* phase, Collider& other)
    {
        _journal->push_back(GetGameObject().Name() + _label + "." + phase + "(" + other.GetGameObject().Name() + ")");
        if (onEnter && std::string(phase) == "Enter")
        {
            onEnter(other);
        }
    }
    Journal* _journal;
    std::string _label;
};

// The defaults describe a still trigger of unit size, so a position alone is enough for a rail.
// Braced values follow the member order: position, size, trigger, body.
struct BoxSpec
{
    Vector3 position;
    Vector3 size = Vector3::One();
    bool trigger = true;
    bool body = false;
};

class PhysicsWorldTest : public ::testing::Test
{
  protected:
    // Each box gets a journal of its own that writes to the shared list, so both sides of a
    // contact are recorded.
    GameObject* AddBox(const std::string& name, const BoxSpec& spec)
    {
        GameObject* object = world->CreateGameObject(name);
        object->GetTransform().SetPosition(spec.position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = spec.size;
        box->isTrigger = spec.trigger;
        if (spec.body)
        {
            object->AddComponent<Rigidbody>();
        }
        object->AddComponent<ContactJournal>(&journal);
        return object;
    }
    // One frame of exactly one fixed step.
    void StepOnce(int steps = 1) { world.Step(steps, 0.02f); }
    // Hands over the lines so far and leaves the list empty, so the next check sees only what came
    // after this call.
    Journal Take() { return std::exchange(journal, {}); }

    TestWorld world;
    Journal journal;
};

TEST_F(PhysicsWorldTest, EnterAndStayOnTheSameStepThenStayWhileStillThenExitOnSeparation)
{
    GameObject* train = AddBox("Train", {{-3, 0, 0}, {1, 1, 1}, true, true});
    AddBox("Rail", {{0, 0, 0}});
    StepOnce();
    EXPECT_TRUE(Take().empty());

    // The train now spans -1 to 0 and the rail -0.5 to 0.5, so they overlap by half a unit.
    train->GetTransform().SetPosition({-0.5f, 0, 0});
    StepOnce();
    // Both sides get Enter before either gets Stay, and both phases belong to the same step. The
    // train comes first because its collider is older.
    EXPECT_EQ(Take(), (Journal{"Train.Enter(Rail)", "Rail.Enter(Train)", "Train.Stay(Rail)", "Rail.Stay(Train)"}));

    StepOnce(3);
    EXPECT_EQ(Take(), (Journal{"Train.Stay(Rail)", "Rail.Stay(Train)", "Train.Stay(Rail)", "Rail.Stay(Train)",
                               "Train.Stay(Rail)", "Rail.Stay(Train)"}));
    // A pair counts as one contact although both of its objects are called.
    EXPECT_EQ(world->Physics().ContactCount(), 1u);

    // The train now spans 0.5 to 1.5 and only touches the rail's face at 0.5. Touching without
    // overlap counts as separated here.
    train->GetTransform().SetPosition({1.0f, 0, 0});
    StepOnce();
    // The step that ends a contact sends Exit alone, with no last Stay.
    EXPECT_EQ(Take(), (Journal{"Train.Exit(Rail)", "Rail.Exit(Train)"}));
    StepOnce();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world->Physics().ContactCount(), 0u);
}

TEST_F(PhysicsWorldTest, OnlyPairsWithABodyAndATriggerAreReported)
{
    struct PairCase
    {
        const char* label;
        BoxSpec a;
        BoxSpec b;
        bool reported;
    };
    // A pair needs at least one body and at least one trigger, and either side may supply either.
    // The last two rows each lack one of them: two solids have no trigger, two still triggers have
    // no body.
    const PairCase cases[] = {
        {"body trigger, still trigger", {{0, 0, 0}, {1, 1, 1}, true, true}, {{0.5f, 0, 0}, {1, 1, 1}, true}, true},
        {"body solid, still trigger", {{0, 0, 0}, {1, 1, 1}, false, true}, {{0.5f, 0, 0}, {1, 1, 1}, true}, true},
        {"body trigger, still solid", {{0, 0, 0}, {1, 1, 1}, true, true}, {{0.5f, 0, 0}, {1, 1, 1}, false}, true},
        {"two body triggers", {{0, 0, 0}, {1, 1, 1}, true, true}, {{0.5f, 0, 0}, {1, 1, 1}, true, true}, true},
        {"body solid, still solid", {{0, 0, 0}, {1, 1, 1}, false, true}, {{0.5f, 0, 0}, {1, 1, 1}, false}, false},
        {"two still triggers", {{0, 0, 0}, {1, 1, 1}, true, false}, {{0.5f, 0, 0}, {1, 1, 1}, true}, false},
    };
    for (const PairCase& c : cases)
    {
        TestWorld local;
        // The world is new for each case but the journal belongs to the fixture, so it has to be
        // emptied by hand.
        journal.clear();
        GameObject* a = local->CreateGameObject("A");
        GameObject* b = local->CreateGameObject("B");
        // A is set up before B, which makes its collider the older one and puts its lines first in
        // the expected list.
        const std::pair<GameObject*, const BoxSpec*> sides[] = {{a, &c.a}, {b, &c.b}};
        for (const auto& [object, spec] : sides)
        {
            object->GetTransform().SetPosition(spec->position);
            auto* box = object->AddComponent<BoxCollider>();
            box->isTrigger = spec->trigger;
            if (spec->body)
            {
                object->AddComponent<Rigidbody>();
            }
            object->AddComponent<ContactJournal>(&journal);
        }
        local.Step(1, 0.02f);
        const Journal expected = c.reported ? Journal{"A.Enter(B)", "B.Enter(A)", "A.Stay(B)", "B.Stay(A)"} : Journal{};
        EXPECT_EQ(journal, expected) << c.label;
    }
}

// The children have no body of their own and use the one on their parent. That makes them count as
// moving against the rail, but as parts of one body against each other.
TEST_F(PhysicsWorldTest, BodyOnAParentMovesItsChildCollidersButNotAgainstEachOther)
{
    GameObject* train = world->CreateGameObject("Train");
    train->AddComponent<Rigidbody>();
    for (const char* name : {"Front", "Back"})
    {
        GameObject* part = world->CreateGameObject(name);
        part->GetTransform().SetParent(&train->GetTransform());
        part->AddComponent<SphereCollider>()->isTrigger = true;
        part->AddComponent<ContactJournal>(&journal);
    }
    // Child 1 is Back, the second one attached. It sits 0.4 behind Front, close enough to overlap
    // it.
    train->GetTransform().GetChild(1)->SetLocalPosition({0, 0, -0.4f});
    AddBox("Rail", {{0, 0, 5}});
    StepOnce();
    EXPECT_TRUE(Take().empty()) << "the two parts of one body overlap but never report each other";

    // The rail's near face is at 4.5. Front's centre ends up at 4.3 and Back's at 3.9, so only
    // Front reaches the rail.
    train->GetTransform().SetPosition({0, 0, 4.3f});
    StepOnce();
    EXPECT_EQ(Take(), (Journal{"Front.Enter(Rail)", "Rail.Enter(Front)", "Front.Stay(Rail)", "Rail.Stay(Front)"}));
}

TEST_F(PhysicsWorldTest, CallbacksReachEveryComponentOfBothObjectsInCreationOrderOfTheColliders)
{
    // The body is created between the rails, so its pairs are ordered by the older collider of each pair.
    AddBox("RailA", {{0, 0, 0}});
    GameObject* train = AddBox("Train", {{0, 0, 0.6f}, {1, 1, 1}, true, true});
    // A second journal on the same object shows that each component is called, and that both are
    // called before the other object's turn.
    train->AddComponent<ContactJournal>(&journal, "#2");
    AddBox("RailB", {{0, 0, 1.2f}});
    StepOnce();
    // RailA is older than the train and is called first in its pair; RailB is younger and is
    // called last in its own. The Enter and Stay lines of the first pair are complete before the
    // second pair begins. The rails have no body and do not overlap.
    EXPECT_EQ(Take(), (Journal{"RailA.Enter(Train)", "Train.Enter(RailA)", "Train#2.Enter(RailA)", "RailA.Stay(Train)",
                               "Train.Stay(RailA)", "Train#2.Stay(RailA)", "Train.Enter(RailB)", "Train#2.Enter(RailB)",
                               "RailB.Enter(Train)", "Train.Stay(RailB)", "Train#2.Stay(RailB)", "RailB.Stay(Train)"}));
}

TEST_F(PhysicsWorldTest, LeavingTheWorldEndsContactsWithoutExitAndComingBackEntersAgain)
{
    struct LeaveCase
    {
        const char* label;
        std::function<void(GameObject&)> leave;
        std::function<void(GameObject&)> comeBack;
    };
    // Each row pairs a way of leaving with its reverse. A destroyed object cannot return, so its
    // last entry is null and the final part of the test is skipped.
    const LeaveCase cases[] = {
        {"collider disabled", [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
         [](GameObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"object deactivated", [](GameObject& o) { o.SetActive(false); }, [](GameObject& o) { o.SetActive(true); }},
        {"object destroyed", [](GameObject& o) { engine::Destroy(&o); }, nullptr},
    };
    for (const LeaveCase& c : cases)
    {
        // Contacts must end the same way whether the body or the still collider leaves, so each
        // case runs once for either side.
        for (const bool leavingIsTheBody : {false, true})
        {
            const std::string label = std::string(c.label) + (leavingIsTheBody ? " (body)" : " (rail)");
            TestWorld local;
            journal.clear();
            GameObject* train = local->CreateGameObject("Train");
            train->AddComponent<BoxCollider>()->isTrigger = true;
            train->AddComponent<Rigidbody>();
            train->AddComponent<ContactJournal>(&journal);
            GameObject* rail = local->CreateGameObject("Rail");
            rail->AddComponent<BoxCollider>()->isTrigger = true;
            rail->AddComponent<ContactJournal>(&journal);
            local.Step(1, 0.02f);
            // Drops the Enter and Stay of the first step, so later lines can only come from after
            // the departure.
            journal.clear();

            GameObject& leaving = leavingIsTheBody ? *train : *rail;
            c.leave(leaving);
            // A destroyed object stays alive until the flush after the next step, and may see one more stay.
            local.Step(1, 0.02f);
            EXPECT_TRUE(std::none_of(journal.begin(), journal.end(), [](const std::string& line) {
                return line.find("Exit") != std::string::npos;
            })) << label;
            // The second step after leaving is checked more strictly: no line at all may appear
            // and no contact may remain.
            journal.clear();
            local.Step(1, 0.02f);
            EXPECT_TRUE(journal.empty()) << label;
            EXPECT_EQ(local->Physics().ContactCount(), 0u) << label;
            // After a destroy the reference may point to an object that no longer exists, so it is
            // used again only when there is a way back.
            if (c.comeBack)
            {
                c.comeBack(leaving);
                local.Step(1, 0.02f);
                // A new Enter, and not just Stay, shows that the old contact was forgotten and not
                // merely paused.
                EXPECT_EQ(journal,
                          (Journal{"Train.Enter(Rail)", "Rail.Enter(Train)", "Train.Stay(Rail)", "Rail.Stay(Train)"}))
                    << label;
            }
        }
    }
}

TEST_F(PhysicsWorldTest, LeavingAndComingBackBetweenTwoStepsStillEntersAgain)
{
    AddBox("Train", {{0, 0, 0}, {1, 1, 1}, true, true});
    GameObject* rail = AddBox("Rail", {{0, 0, 0}});
    StepOnce();
    Take();
    rail->SetActive(false);
    // No step runs between the two calls, so the next step finds the rail exactly as before.
    // Comparing positions alone would give only Stay; the contact has to end when the rail leaves.
    rail->SetActive(true);
    StepOnce();
    EXPECT_EQ(Take(), (Journal{"Train.Enter(Rail)", "Rail.Enter(Train)", "Train.Stay(Rail)", "Rail.Stay(Train)"}));
}

TEST_F(PhysicsWorldTest, ACallbackThatDisablesAColliderStopsThatPairAtOnce)
{
    GameObject* train = AddBox("Train", {{0, 0, 0}, {1, 1, 1}, true, true});
    AddBox("RailA", {{0, 0, 0.5f}});
    AddBox("RailB", {{0, 0, -0.5f}});
    // Like a pooled piece returned on contact: the rail deactivates itself inside its own enter.
    train->GetComponent<ContactJournal>()->onEnter = [](Collider& other) {
        if (other.GetGameObject().Name() == "RailA")
        {
            other.GetGameObject().SetActive(false);
        }
    };
    StepOnce();
    // The train's own Enter for RailA had already been sent when the rail switched itself off.
    // RailA's Enter and both Stay calls of that pair are then dropped, while the pair with RailB
    // goes on normally.
    EXPECT_EQ(Take(), (Journal{"Train.Enter(RailA)", "Train.Enter(RailB)", "RailB.Enter(Train)", "Train.Stay(RailB)",
                               "RailB.Stay(Train)"}));
    StepOnce();
    // RailA left without an Exit, so this step shows only the remaining pair.
    EXPECT_EQ(Take(), (Journal{"Train.Stay(RailB)", "RailB.Stay(Train)"}));
}

TEST_F(PhysicsWorldTest, StillCollidersThatMoveOrChangeAreSeenOnTheNextStep)
{
    AddBox("Train", {{0, 0, 0}, {1, 1, 1}, true, true});
    GameObject* house = AddBox("House", {{5, 0, 0}});
    GameObject* cellParent = world->CreateGameObject("Cells");
    GameObject* cell = AddBox("Cell", {{0, 0, 8}});
    // The parent stands at the origin, so the cell remains at z 8, well away from the train.
    cell->GetTransform().SetParent(&cellParent->GetTransform());
    StepOnce();
    EXPECT_TRUE(Take().empty());

    // A house moving onto the standing train.
    house->GetTransform().SetPosition({0.8f, 0, 0});
    StepOnce();
    EXPECT_EQ(Take(), (Journal{"Train.Enter(House)", "House.Enter(Train)", "Train.Stay(House)", "House.Stay(Train)"}));

    // A cell carried by its parent; then the house's trigger shrinks away from the train.
    cellParent->GetTransform().SetPosition({0, 0, -7.5f});
    // At 0.2 wide the house spans 0.7 to 0.9 and is clear of the train. The cell, carried from z 8
    // to 0.5, overlaps it in the same step.
    house->GetComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    StepOnce();
    // One step both ends and begins a contact, and the Exit lines come ahead of the Enter lines.
    EXPECT_EQ(Take(), (Journal{"Train.Exit(House)", "House.Exit(Train)", "Train.Enter(Cell)", "Cell.Enter(Train)",
                               "Train.Stay(Cell)", "Cell.Stay(Train)"}));
}

// Still colliders are never checked: each change has to reach them from where it happens, through moves and
// re-parenting, and a collider that leaves must not be reported afterwards.
TEST(PhysicsWorldChanges, ReachAStillColliderFromWhereTheyHappen)
{
    // The rail hangs below the parent, which hangs below the grandparent, and stands at x 5. The
    // other object is outside this chain at x -5. The train waits at the origin, so the rail
    // starts out of reach.
    struct Scene
    {
        GameObject* grandparent;
        GameObject* parent;
        GameObject* rail;
        GameObject* other;
    };
    using Action = std::function<void(Scene&)>;
    struct ChangeCase
    {
        const char* name;
        // Done before the first step (which takes it in), then the change before the next.
        Action before;
        Action change;
        // Whether the change should bring the rail into contact with the train.
        bool entered;
    };
    const auto moveBy = [](GameObject* object, Vector3 offset) {
        object->GetTransform().SetPosition(object->GetTransform().Position() + offset);
    };
    // SetParent keeps the world position by default, so the rail stays at x 5 and the first step
    // remains silent.
    const Action reparentKeepingWorld = [](Scene& s) { s.rail->GetTransform().SetParent(&s.other->GetTransform()); };
    // The changes that should enter bring the rail from x 5 to the train by different means.
    // Scaling the parent by 0.1 turns 5 into 0.5, keeping the local place under an object at -5
    // gives 0, and a size of 11 reaches from 10.5 down to -0.5.
    const ChangeCase cases[] = {
        {"ParentMoves", nullptr,
         [&](Scene& s) {
             moveBy(s.parent, {-5, 0, 0});
         },
         true},
        {"GrandparentMoves", nullptr,
         [&](Scene& s) {
             moveBy(s.grandparent, {-5, 0, 0});
         },
         true},
        {"ParentScales", nullptr,
         [](Scene& s) {
             s.parent->GetTransform().SetLocalScale({0.1f, 1, 1});
         },
         true},
        {"ReparentedKeepingItsLocalPlace", nullptr,
         [](Scene& s) { s.rail->GetTransform().SetParent(&s.other->GetTransform(), false); }, true},
        {"NewParentMovesAfterReparenting", reparentKeepingWorld,
         [&](Scene& s) {
             moveBy(s.other, {-5, 0, 0});
         },
         true},
        {"OldParentMovesAfterReparenting", reparentKeepingWorld,
         [&](Scene& s) {
             // The old parent moves, but the rail now belongs to the other object and must stay
             // where it is. A link left over from the old parent would show up as a false contact.
             moveBy(s.parent, {-5, 0, 0});
         },
         false},
        {"CentreMoves", nullptr,
         [](Scene& s) {
             s.rail->GetComponent<BoxCollider>()->center = {-5, 0, 0};
         },
         true},
        {"SizeGrows", nullptr,
         [](Scene& s) {
             s.rail->GetComponent<BoxCollider>()->size = {11, 1, 1};
         },
         true},
        {"MovedThenLeftAndDestroyed", nullptr,
         [&](Scene& s) {
             // The move alone would put the rail on the train. Disabling and destroying it before
             // the step must also cancel the change that is still waiting to be taken in.
             moveBy(s.parent, {-5, 0, 0});
             s.rail->GetComponent<BoxCollider>()->SetEnabled(false);
             engine::Destroy(s.rail);
         },
         false},
    };
    for (const ChangeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Journal journal;
        GameObject* train = world->CreateGameObject("Train");
        train->AddComponent<BoxCollider>()->isTrigger = true;
        train->AddComponent<Rigidbody>();
        train->AddComponent<ContactJournal>(&journal);
        Scene scene{world->CreateGameObject("Grandparent"), world->CreateGameObject("Parent"),
                    world->CreateGameObject("Rail"), world->CreateGameObject("Other")};
        scene.parent->GetTransform().SetParent(&scene.grandparent->GetTransform());
        scene.rail->GetTransform().SetParent(&scene.parent->GetTransform());
        scene.rail->GetTransform().SetLocalPosition({5, 0, 0});
        scene.other->GetTransform().SetPosition({-5, 0, 0});
        scene.rail->AddComponent<BoxCollider>()->isTrigger = true;
        if (c.before)
        {
            c.before(scene);
        }
        // Lets the physics world take in the rail at its starting place, so only the change made
        // afterwards can lead to a contact.
        world.Step(1, 0.02f);
        ASSERT_TRUE(journal.empty());

        c.change(scene);
        // The second step shows that Enter is not repeated: a contact entered anew each step would
        // be counted twice.
        world.Step(2, 0.02f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Train.Enter(Rail)"), c.entered ? 1 : 0);
    }
}

TEST_F(PhysicsWorldTest, AddingABodyLaterStartsItsContacts)
{
    GameObject* wagon = AddBox("Wagon", {{0, 0, 0}});
    AddBox("Block", {{0.5f, 0, 0}});
    StepOnce();
    EXPECT_TRUE(Take().empty());
    // The boxes have overlapped since they were created, but without a body the pair was not
    // reported. Neither collider moves or changes here, so the new body alone has to start the
    // contact.
    wagon->AddComponent<Rigidbody>();
    StepOnce();
    EXPECT_EQ(Take(), (Journal{"Wagon.Enter(Block)", "Block.Enter(Wagon)", "Wagon.Stay(Block)", "Block.Stay(Wagon)"}));
}

// New colliders join the broad phase at the next step, where they stand then; one that leaves (and maybe comes
// back) before that step counts only as it ends up.
TEST_F(PhysicsWorldTest, CollidersThatComeAndGoBeforeTheirFirstStepCountWhereTheyEndUp)
{
    AddBox("Train", {{0, 0, 0}, {1, 1, 1}, true, true});
    GameObject* gone = AddBox("Gone", {{0, 0, 0}});
    // It stands on the train but leaves before any step has seen it, so it must not appear in the
    // first journal.
    gone->SetActive(false);
    GameObject* back = AddBox("Back", {{9, 0, 0}});
    back->SetActive(false);
    back->SetActive(true);
    // It moves after coming back, from x 9 to 0.5. The place it was created at would give no
    // contact.
    back->GetTransform().SetPosition({0.5f, 0, 0});
    // Spans x from -10 to 90, so it covers the train although its centre is 40 away.
    AddBox("Wide", {{40, 0, 0}, {100, 1, 1}}); // more cells than the hash takes
    StepOnce();
    EXPECT_EQ(Take(), (Journal{"Train.Enter(Back)", "Back.Enter(Train)", "Train.Stay(Back)", "Back.Stay(Train)",
                               "Train.Enter(Wide)", "Wide.Enter(Train)", "Train.Stay(Wide)", "Wide.Stay(Train)"}));

    back->SetActive(false);
    // It returns at the origin, where it was created, and enters now for the first time.
    gone->SetActive(true);
    StepOnce();
    // Back left by deactivation and so gets no Exit. Gone joined later than Wide but is older, so
    // its pair comes first.
    EXPECT_EQ(Take(), (Journal{"Train.Enter(Gone)", "Gone.Enter(Train)", "Train.Stay(Gone)", "Gone.Stay(Train)",
                               "Train.Stay(Wide)", "Wide.Stay(Train)"}));
}

TEST_F(PhysicsWorldTest, ColliderWithANonFinitePlaceIsLeftOutWithOneWarning)
{
    GameObject* train = AddBox("Train", {{0, 0, 0}, {1, 1, 1}, true, true});
    AddBox("Rail", {{0, 0, 0}});
    // NaN fails ordered comparisons, so no overlap test or cell lookup could give a meaningful
    // answer for this collider.
    train->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    // Three steps with the same bad position may log only one warning.
    StepOnce(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world.Log().CountContaining("collider on 'Train'"), 1);
    train->GetTransform().SetPosition({0, 0, 0});
    StepOnce();
    // With a finite position the train takes part again: Enter and Stay for each of the two
    // objects make four lines.
    EXPECT_EQ(Take().size(), 4u);
}

// Records the contact set as the callbacks describe it, for comparison with a brute-force answer.
class ContactSet final : public engine::Component
{
  public:
    // The two sets are not owned and are shared by all objects in the scene. The first follows
    // Enter and Exit and so carries over from step to step; the second only collects Stay and is
    // emptied by the test before each step.
    explicit ContactSet(std::set<std::pair<std::uint64_t, std::uint64_t>>* current,
                        std::set<std::pair<std::uint64_t, std::uint64_t>>* stayed)
        : _current(current), _stayed(stayed)
    {
    }
    void OnTriggerEnter(Collider& other) override { _current->insert(Key(other)); }
    void OnTriggerStay(Collider& other) override { _stayed->insert(Key(other)); }
    void OnTriggerExit(Collider& other) override { _current->erase(Key(other)); }

  private:
    // Puts the smaller serial first, so both objects of a pair give the same key: 5 meeting 9 and
    // 9 meeting 5 are both (5, 9). It asks its object for a single collider, so each object here
    // must have just one.
    std::pair<std::uint64_t, std::uint64_t> Key(const Collider& other) const
    {
        const std::uint64_t self = GetComponent<Collider>()->Serial();
        return {std::min(self, other.Serial()), std::max(self, other.Serial())};
    }
    std::set<std::pair<std::uint64_t, std::uint64_t>>* _current;
    std::set<std::pair<std::uint64_t, std::uint64_t>>* _stayed;
};

// Works out a collider's shape from its transform without going through the physics world, so the
// expected result does not depend on what that world has stored. Box sizes are halved because the
// shape takes half extents. Whatever is not a box is treated as a sphere, which holds for the
// colliders this scene creates.
engine::WorldShape ShapeOf(const Collider& collider)
{
    const engine::Transform& t = collider.GetTransform();
    const Vector3 center = t.TransformPoint(collider.center);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
    {
        return engine::WorldShape::Box(center, t.Rotation(), Vector3::Scale(box->size, t.LossyScale()) * 0.5f);
    }
    return engine::WorldShape::Sphere(center, static_cast<const SphereCollider&>(collider).radius);
}

TEST(PhysicsWorldBroadPhase, FindsExactlyTheBruteForceContactsAtEveryCellSize)
{
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // The cell size may affect speed but not results, so sizes below, near and above those of the
    // usual colliders must give the same answer.
    for (const float cellSize : {0.5f, 2.0f, 7.0f})
    {
        TestWorld world;
        world->Physics().SetCellSize(cellSize);
        // Seeded anew for each cell size, so all three runs go through the same scene and the same
        // moves, and a failure can be repeated.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::set<Key> current;
        std::set<Key> stayed;
        std::vector<Collider*> colliders;
        std::vector<GameObject*> bodies;
        std::vector<GameObject*> statics;
        // Adds one random object with one collider. The extent limits the horizontal size: with 2
        // a box is 0.2 to 2.2 wide, with 30 up to 30.2. The call order must stay fixed, since
        // every object draws from the same generator.
        const auto add = [&](bool body, float extent) {
            GameObject* object = world->CreateGameObject(body ? "Body" : "Still");
            object->GetTransform().SetPosition(
                {unit(random) * 40.0f - 20.0f, unit(random) * 2.0f, unit(random) * 40.0f - 20.0f});
            // About half the objects are turned by a multiple of 90 degrees, which keeps box sides
            // parallel to the axes; the others get any angle. Both kinds of box overlap are
            // covered this way.
            object->GetTransform().SetEulerAngles(
                {0, unit(random) < 0.5f ? 90.0f * static_cast<float>(random() % 4) : unit(random) * 360.0f, 0});
            Collider* collider = nullptr;
            if (unit(random) < 0.7f)
            {
                auto* box = object->AddComponent<BoxCollider>();
                box->size = {0.2f + unit(random) * extent, 0.2f + unit(random), 0.2f + unit(random) * extent};
                collider = box;
            }
            else
            {
                auto* sphere = object->AddComponent<SphereCollider>();
                sphere->radius = 0.1f + unit(random) * extent * 0.5f;
                collider = sphere;
            }
            // Some bodies and some still objects are solid, so overlapping pairs without a trigger
            // can occur and must be left out.
            collider->isTrigger = body ? unit(random) < 0.7f : unit(random) < 0.5f;
            if (body)
            {
                object->AddComponent<Rigidbody>();
                bodies.push_back(object);
            }
            else
            {
                statics.push_back(object);
            }
            object->AddComponent<ContactSet>(&current, &stayed);
            colliders.push_back(collider);
        };
        for (int i = 0; i < 1500; ++i)
        {
            add(false, 2.0f);
        }
        for (int i = 0; i < 3; ++i)
        {
            add(false, 30.0f); // larger than the hash likes
        }
        for (int i = 0; i < 20; ++i)
        {
            // The first body can be up to 25.2 wide, so a collider covering many cells also moves
            // and not only stands still.
            add(true, i == 0 ? 25.0f : 3.0f);
        }

        for (int step = 0; step < 40; ++step)
        {
            for (GameObject* body : bodies)
            {
                // Every tenth step moves the bodies by up to 10 on each axis, which can end and
                // start many contacts at once. The other steps move them by at most half a unit,
                // so that contacts can last.
                const Vector3 jump = step % 10 == 9 ? Vector3{unit(random) * 20 - 10, 0, unit(random) * 20 - 10}
                                                    : Vector3{unit(random) - 0.5f, 0, unit(random) - 0.5f};
                body->GetTransform().Translate(jump);
            }
            for (int k = 0; k < 5; ++k)
            {
                // Moves a few still objects as well, so their stored places have to be kept up to
                // date. The same one may be picked twice in a step.
                statics[random() % statics.size()]->GetTransform().Translate({unit(random) - 0.5f, 0, 0});
            }
            // Stay has no counterpart that removes a key, so keys from the previous step would
            // otherwise look like current contacts.
            stayed.clear();
            world.Step(1, 0.02f);

            std::vector<engine::WorldShape> shapes;
            for (const Collider* collider : colliders)
            {
                // Each shape is built once per step and reused, since the loops below test 20
                // bodies against 1523 colliders.
                shapes.push_back(ShapeOf(*collider));
            }
            std::set<Key> expected;
            for (std::size_t a = 0; a < colliders.size(); ++a)
            {
                // The outer side must have a body, which applies the rule that two still colliders
                // are not reported.
                if (colliders[a]->AttachedRigidbody() == nullptr)
                {
                    continue;
                }
                for (std::size_t b = 0; b < colliders.size(); ++b)
                {
                    if (a != b && (colliders[a]->isTrigger || colliders[b]->isTrigger) &&
                        engine::WorldShape::Overlaps(shapes[a], shapes[b]))
                    {
                        const std::uint64_t sa = colliders[a]->Serial();
                        const std::uint64_t sb = colliders[b]->Serial();
                        // Two touching bodies are found twice, once from each side. The ordered
                        // key makes both the same entry.
                        expected.insert({std::min(sa, sb), std::max(sa, sb)});
                    }
                }
            }
            // Stops at the first difference, because this set carries over and one missed Enter or
            // Exit would make later steps fail as well.
            ASSERT_EQ(current, expected) << "cell size " << cellSize << ", step " << step;
            ASSERT_EQ(stayed, expected) << "cell size " << cellSize << ", step " << step;
            // The world's own count must agree too, which would reveal a contact that is kept but
            // no longer called.
            ASSERT_EQ(world->Physics().ContactCount(), expected.size());
        }
    }
}
} // namespace
