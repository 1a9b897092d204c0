/*
 * Checks how objects and components are looked up, woken, destroyed and copied from templates.
 * Marker components carry labels, so a search result can be compared as a list of names, while
 * CallbackProbe writes its callbacks to a Journal so their order can be checked. A component added
 * to an active object wakes at once, but template and scene builders hold the waking back until
 * everything is built. Destruction takes effect during the next step, so the tests step the world
 * before they expect an object to be gone.
 */
#include "engine/scene/GameObject.h"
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

// Not final, because SpecialMarker derives from it to show that a search for Marker also finds
// derived components.
class Marker : public engine::Component
{
  public:
    explicit Marker(std::string name = {}) : label(std::move(name)) {}
    std::string label;
};

// Unrelated to Marker, so lookups for one must not return the other.
class OtherMarker final : public engine::Component
{
};

class SpecialMarker final : public Marker
{
  public:
    using Marker::Marker;
};

// Keeps the order of the list, so a comparison checks order as well as content. The pointers must
// not be null.
template <class T> std::vector<std::string> LabelsOf(const std::vector<T*>& markers)
{
    std::vector<std::string> labels;
    for (const T* marker : markers)
    {
        labels.push_back(marker->label);
    }
    return labels;
}

// root
//   a (Marker "a")
//     a1 (Marker "a1", inactive)
//     a2 (Marker "a2")
//   b (Marker "b")
struct Hierarchy
{
    // The world owns these objects; the pointers are good only until an object is destroyed or the
    // world ends.
    engine::GameObject* root;
    engine::GameObject* a;
    engine::GameObject* a1;
    engine::GameObject* a2;
    engine::GameObject* b;

    explicit Hierarchy(engine::World& world)
    {
        root = world.CreateGameObject("root");
        a = Child(world, "a", root);
        a1 = Child(world, "a1", a);
        a2 = Child(world, "a2", a);
        b = Child(world, "b", root);
        // Done after Child has added the Marker, so that Marker has already woken. Searches must
        // leave it out because its object is inactive, not because it never woke.
        a1->SetActive(false);
    }

    // Static so that a test can add a labelled child without building the whole tree. The parent
    // is set before the Marker is added, so the component wakes in its final place.
    static engine::GameObject* Child(engine::World& world, const std::string& name, engine::GameObject* parent)
    {
        engine::GameObject* object = world.CreateGameObject(name);
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        object->AddComponent<Marker>(name);
        return object;
    }
};

TEST(GameObject, ComponentLookupsOnSelfParentsAndChildren)
{
    TestWorld world;
    const Hierarchy h(world.World());

    // The plain lookup stays on the object itself and does not reach the markers below the root.
    EXPECT_EQ(h.root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(h.a2->GetComponent<Marker>()->label, "a2");
    EXPECT_EQ(h.a2->GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(h.a2->GetComponentInParent<Marker>()->label, "a2") << "self first";
    h.a->AddComponent<OtherMarker>();
    // The object itself has no OtherMarker, so the search climbs one level and finds the one on
    // its parent.
    EXPECT_EQ(h.a2->GetComponentInParent<OtherMarker>(), h.a->GetComponent<OtherMarker>());
    EXPECT_EQ(h.root->GetComponentInParent<OtherMarker>(), nullptr);

    EXPECT_EQ(h.root->GetComponentInChildren<Marker>()->label, "a");
    EXPECT_EQ(LabelsOf(h.root->GetComponentsInChildren<Marker>()), (Lines{"a", "a2", "b"}))
        << "depth first, hierarchy order, inactive left out";
    // Passing true includes inactive objects, and a1 appears in its hierarchy place rather than at
    // the end.
    EXPECT_EQ(LabelsOf(h.root->GetComponentsInChildren<Marker>(true)), (Lines{"a", "a1", "a2", "b"}));

    // Moving b to the front shifts a back by one, and searches must follow the new sibling order
    // instead of the creation order.
    h.b->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(LabelsOf(h.root->GetComponentsInChildren<Marker>()), (Lines{"b", "a", "a2"}));
    EXPECT_EQ(h.root->GetTransform().GetChild(0), &h.b->GetTransform());
    // The root has two children, so index 2 is one past the end and gives null.
    EXPECT_EQ(h.root->GetTransform().GetChild(2), nullptr);
    // Inactive children count too: a1 is one of the two.
    EXPECT_EQ(h.a->GetTransform().ChildCount(), 2);
    EXPECT_EQ(h.a->GetTransform().Find("a2"), &h.a2->GetTransform());
}

TEST(GameObject, ActiveInHierarchyFollowsEveryParent)
{
    TestWorld world;
    const Hierarchy h(world.World());
    EXPECT_TRUE(h.a2->ActiveInHierarchy());
    h.root->SetActive(false);
    // Switching a parent off leaves the child's own flag alone; only the combined state changes.
    // That is how a1 can stay off once the root is back on.
    EXPECT_TRUE(h.a2->ActiveSelf());
    EXPECT_FALSE(h.a2->ActiveInHierarchy());
    h.root->SetActive(true);
    EXPECT_FALSE(h.a1->ActiveInHierarchy()) << "its own flag still holds";
}

TEST(GameObject, AddComponentWakesAtOnceOnAnActiveObject)
{
    // Declared before the world so that it is destroyed after it and outlives the probes that were
    // given it.
    Journal journal;
    TestWorld world;
    engine::GameObject* object = world->CreateGameObject("Pools");
    object->AddComponent<CallbackProbe>(journal, "P");
    EXPECT_EQ(journal.Take(), (Lines{"P.Awake", "P.OnEnable"}));
    object->SetActive(false);
    // Drops whatever the first probe logged on deactivation, so that any line found below must
    // come from the new probe.
    journal.lines.clear();
    object->AddComponent<CallbackProbe>(journal, "Q");
    EXPECT_TRUE(journal.lines.empty()) << "an inactive object's new component waits for activation";
}

TEST(GameObject, HandlesReadEmptyOnceTheObjectIsGone)
{
    TestWorld world;
    engine::GameObject* object = world->CreateGameObject("Target");
    Marker* marker = object->AddComponent<Marker>();
    const engine::Ref<engine::GameObject> objectRef = object;
    const engine::Ref<Marker> markerRef = marker;
    const engine::Ref<engine::GameObject> unset;

    EXPECT_TRUE(objectRef);
    EXPECT_EQ(markerRef.Get(), marker);
    EXPECT_TRUE(markerRef == marker);
    EXPECT_FALSE(unset);
    // IsUnset tells a handle that was never assigned from one whose object has died; both convert
    // to false.
    EXPECT_TRUE(unset.IsUnset());

    engine::Destroy(object);
    EXPECT_TRUE(objectRef) << "deferred";
    world.Step();
    EXPECT_FALSE(objectRef);
    // The marker was not destroyed by name; it went with its object.
    EXPECT_EQ(markerRef.Get(), nullptr);
    EXPECT_FALSE(markerRef.IsUnset());

    // A new object may take the freed slot; the old handle still reads empty.
    engine::GameObject* next = world->CreateGameObject("Next");
    EXPECT_EQ(objectRef.Get(), nullptr);
    // The ids must differ even if the slot is reused, otherwise the old handle would resolve to
    // the new object.
    EXPECT_NE(engine::Ref<engine::GameObject>(next).Id(), objectRef.Id());
}

TEST(GameObject, HandlesFromAnEarlierRunNeverResolve)
{
    TestWorld world;
    const engine::Ref<engine::GameObject> old = world->CreateGameObject("Old");
    // The handle outlives its run. The new object is created first thing in the next run, where a
    // handle that knew only its slot could match it by mistake.
    world.Restart();
    world->CreateGameObject("New");
    EXPECT_EQ(old.Get(), nullptr);
}

// A template: a root with a Marker and one child 2 units up, placed at (1, 0, 0) with scale 2.
engine::Template<Marker> MakeTemplate()
{
    // The builder captures nothing, so the template can be returned without referring to locals of
    // this function. The component it returns is what Instantiate hands to the caller.
    return engine::Template<Marker>("Piece", [](engine::GameObject& root) {
        root.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        engine::GameObject* child = root.GetWorld().CreateGameObject("Top");
        // Passing false keeps local values on attachment, so the root's offset and scale apply to
        // the child as well.
        child->GetTransform().SetParent(&root.GetTransform(), false);
        child->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        return root.AddComponent<Marker>("piece");
    });
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each value selects one Instantiate overload in the switch of the test below.
enum class Placement
{
    AsTemplate,
    UnderParentLocal,
    UnderParentWorld,
    AtPositionAndRotation,
    AtPositionUnderParent,
};

struct InstantiateCase
{
    // Also serves as the suffix of the generated test name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    Placement placement;
    engine::Vector3 expectedPosition;
    engine::Vector3 expectedLocalPosition;
    // World scale, the product along the parent chain: a copy that keeps its local scale of 2
    // under the holder's 2 shows 4.
    engine::Vector3 expectedLossyScale;
};

class GameObjectInstantiate : public ::testing::TestWithParam<InstantiateCase>
{
};

TEST_P(GameObjectInstantiate, PlacesTheCopy)
{
    const InstantiateCase& c = GetParam();
    TestWorld world;
    // The holder sits at (10, 0, 0), turned 90 degrees about y (its forward is +x) and scaled by 2.
    engine::Transform& holder = world->CreateGameObject("Holder")->GetTransform();
    holder.SetPosition({10.0f, 0.0f, 0.0f});
    holder.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    holder.SetLocalScale({2.0f, 2.0f, 2.0f});
    const engine::Template<Marker> piece = MakeTemplate();
    const engine::Vector3 spot{0.0f, 0.0f, 5.0f};
    // Position and turn are world values, even when a parent is passed along with them.
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);

    Marker* made = nullptr;
    switch (c.placement)
    {
    case Placement::AsTemplate:
        made = world->Instantiate(piece);
        break;
    case Placement::UnderParentLocal:
        made = world->Instantiate(piece, &holder);
        break;
    case Placement::UnderParentWorld:
        made = world->Instantiate(piece, &holder, true);
        // Passing true keeps the world placement, so the local values must be worked out from the
        // holder.
        break;
    case Placement::AtPositionAndRotation:
        made = world->Instantiate(piece, spot, turn);
        break;
    case Placement::AtPositionUnderParent:
        made = world->Instantiate(piece, spot, turn, &holder);
        break;
    }
    // Stops here if a placement has no branch in the switch or Instantiate returned null; the
    // lines below dereference the pointer.
    ASSERT_NE(made, nullptr);
    const engine::Transform& t = made->GetTransform();
    EXPECT_EQ(made->GetGameObject().Name(), "Piece");
    EXPECT_TRUE(made->IsAwake()) << "woken inside Instantiate";
    ExpectNear(t.Position(), c.expectedPosition);
    ExpectNear(t.LocalPosition(), c.expectedLocalPosition);
    ExpectNear(t.LossyScale(), c.expectedLossyScale);
    if (c.placement == Placement::AtPositionAndRotation || c.placement == Placement::AtPositionUnderParent)
    {
        // A half turn in world space faces -z. If the turn were taken as local, the holder's 90
        // degrees would be added and the copy would face -x.
        ExpectNear(t.Forward(), {0.0f, 0.0f, -1.0f});
    }
}

// Local values undo the holder's offset, turn and scale, where its right is -z and its forward +x.
// For world (0, 0, 5) the offset is (-10, 0, 5): -5 along right and -10 along forward, halved to
// (-2.5, 0, -5). For world (1, 0, 0) the offset is -9 along forward, which gives (0, 0, -4.5).
INSTANTIATE_TEST_SUITE_P(
    Placements, GameObjectInstantiate,
    ::testing::Values(
        InstantiateCase{"AsTemplate", Placement::AsTemplate, {1, 0, 0}, {1, 0, 0}, {2, 2, 2}},
        // local (1, 0, 0) under the holder: 2 units along its right (-z) from (10, 0, 0)
        InstantiateCase{"UnderParentLocal", Placement::UnderParentLocal, {10, 0, -2}, {1, 0, 0}, {4, 4, 4}},
        // the template's placement is kept as world placement
        InstantiateCase{"UnderParentWorld", Placement::UnderParentWorld, {1, 0, 0}, {0, 0, -4.5f}, {2, 2, 2}},
        InstantiateCase{"AtPositionAndRotation", Placement::AtPositionAndRotation, {0, 0, 5}, {0, 0, 5}, {2, 2, 2}},
        InstantiateCase{
            "AtPositionUnderParent", Placement::AtPositionUnderParent, {0, 0, 5}, {-2.5f, 0, -5.0f}, {4, 4, 4}}),
    [](const ::testing::TestParamInfo<InstantiateCase>& testCase) { return std::string(testCase.param.name); });

TEST(GameObject, InstantiateWakesTheWholeCopyBeforeReturning)
{
    Journal journal;
    TestWorld world;
    const engine::Template<CallbackProbe> popup("Popup", [&](engine::GameObject& root) {
        auto* probe = root.AddComponent<CallbackProbe>(journal, "Root");
        engine::GameObject* child = root.GetWorld().CreateGameObject("Child");
        child->GetTransform().SetParent(&root.GetTransform(), false);
        child->AddComponent<CallbackProbe>(journal, "Child");
        // Runs inside the builder after both probes are attached, so waking either of them too
        // early would fail here.
        EXPECT_TRUE(journal.lines.empty()) << "nothing wakes while the template builds";
        return probe;
    });
    world->Instantiate(popup);
    // Each object finishes Awake and OnEnable before its child begins, and all of it happens with
    // no step.
    EXPECT_EQ(journal.Take(), (Lines{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
    world.Step(1, 0.01f);
    // Start waits for the first step, and each phase runs through both objects before the next
    // phase begins.
    EXPECT_EQ(journal.Take(), (Lines{"Root.Start", "Child.Start", "Root.Update", "Child.Update", "Root.LateUpdate",
                                     "Child.LateUpdate"}));
}

TEST(GameObject, InstantiatedUnderAnInactiveParentWakesWithIt)
{
    Journal journal;
    TestWorld world;
    engine::GameObject* holder = world->CreateGameObject("Holder");
    holder->SetActive(false);
    const engine::Template<CallbackProbe> item(
        "Item", [&](engine::GameObject& root) { return root.AddComponent<CallbackProbe>(journal, "Item"); });
    world->Instantiate(item, &holder->GetTransform());
    // Instantiate must not force the copy awake: Awake itself, not just OnEnable, waits until the
    // holder is active.
    EXPECT_TRUE(journal.lines.empty());
    holder->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"Item.Awake", "Item.OnEnable"}));
}

TEST(GameObject, FindFirstObjectByTypeTakesTheFirstActiveInCreationOrder)
{
    TestWorld world;
    engine::GameObject* hidden = world->CreateGameObject("Hidden");
    hidden->AddComponent<Marker>("hidden");
    hidden->SetActive(false);
    engine::GameObject* parentOff = world->CreateGameObject("ParentOff");
    // The child's own flag stays on; it is hidden only through its parent, which the search must
    // respect too.
    Hierarchy::Child(world.World(), "underInactive", parentOff);
    parentOff->SetActive(false);
    world->CreateGameObject("First")->AddComponent<Marker>("first");
    world->CreateGameObject("Second")->AddComponent<Marker>("second");

    ASSERT_NE(world->FindFirstObjectByType<Marker>(), nullptr);
    EXPECT_EQ(world->FindFirstObjectByType<Marker>()->label, "first");
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<Marker>()), (Lines{"first", "second"}));
    EXPECT_EQ(world->FindFirstObjectByType<OtherMarker>(), nullptr);
    hidden->SetActive(true);
    // The hidden object was created first, so it takes the lead again as soon as it is active.
    EXPECT_EQ(world->FindFirstObjectByType<Marker>()->label, "hidden");

    // Components that come and go after a search show in the next one.
    engine::Destroy(hidden);
    world.Step();
    EXPECT_EQ(world->FindFirstObjectByType<Marker>()->label, "first");
    // This marker is the newest component but sits on an older object than "underInactive", so it
    // is listed before it.
    parentOff->AddComponent<Marker>("late");
    parentOff->SetActive(true);
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<Marker>()), (Lines{"late", "underInactive", "first", "second"}))
        << "object creation order";
}

// Searches keep their lists between calls: components of derived classes, later ones on older objects and types
// first asked for once their classes are known all show in creation order.
TEST(GameObject, SearchesKeepUpWithDerivedClassesAndLaterComponents)
{
    TestWorld world;
    engine::GameObject* first = world->CreateGameObject("First");
    first->AddComponent<Marker>("a");
    // The first search comes before any SpecialMarker exists, so the kept list has to pick up the
    // derived class later.
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<Marker>()), (Lines{"a"}));
    world->CreateGameObject("Second")->AddComponent<SpecialMarker>("b");
    // Added after "b" but on the older object, so the result is sorted by object first and then by
    // the order of components on it.
    auto* late = first->AddComponent<SpecialMarker>("a2");
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<Marker>()), (Lines{"a", "a2", "b"}));
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<SpecialMarker>()), (Lines{"a2", "b"}));

    world->CreateGameObject("Third")->AddComponent<SpecialMarker>("c");
    // Destroys only the component; its object and the plain Marker "a" on it remain.
    engine::Destroy(late);
    world.Step();
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<Marker>()), (Lines{"a", "b", "c"}));
    EXPECT_EQ(LabelsOf(world->FindObjectsByType<SpecialMarker>()), (Lines{"b", "c"}));
}

// Looks for a Marker in its Awake; the scene builds it before the Marker.
class Seeker final : public engine::Component
{
  public:
    // Keeps the result as a plain pointer, so it is good only while the found Marker lives.
    void Awake() override { found = GetWorld().FindFirstObjectByType<Marker>(); }
    Marker* found = nullptr;
};

TEST(GameObject, FindFirstObjectByTypeSeesTheWholeSceneFromAwake)
{
    TestWorld world;
    Seeker* seeker = nullptr;
    world->RegisterScene(1, "Level", [&](engine::World& w) {
        // Were this object woken as soon as it was added, its search would run before the Marker
        // exists and find null. The test passes only if the scene is built in full before anything
        // wakes.
        seeker = w.CreateGameObject("Seeker")->AddComponent<Seeker>();
        w.CreateGameObject("Grid")->AddComponent<Marker>("grid");
    });
    // Runs the builder, which fills in the local pointer through its by-reference capture; before
    // this call the pointer is null.
    world.LoadAndStep(1);
    ASSERT_NE(seeker->found, nullptr);
    EXPECT_EQ(seeker->found->label, "grid");
}

TEST(GameObject, TagsAndNames)
{
    TestWorld world;
    engine::GameObject* object = world->CreateGameObject("Train");
    // A new object has this tag until one is set.
    EXPECT_EQ(object->Tag(), "Untagged");
    object->SetTag("Player");
    EXPECT_TRUE(object->CompareTag("Player"));
    object->SetName("Wagon");
    EXPECT_EQ(object->Name(), "Wagon");
}
} // namespace
