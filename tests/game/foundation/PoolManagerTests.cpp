/*
 * Checks how PoolManager builds its pools on waking and how objects travel between a pool and the
 * scene. The first tests load scenes with full templates and look at prewarmed counts, the holder
 * objects and the rejection of a second manager. The rest use PoolFixture, whose small "Effect"
 * pool makes growth, reuse and timed returns easy to count. Templates are builder functions, and
 * some count their runs, so a test can tell how many copies were made. Destruction takes effect
 * only when a frame ends, so tests step the world before checking it.
 */
#include "game/foundation/PoolManager.h"
#include "game/grid/CollectableResource.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::AutoReturnHandler;
using Velmora::PoolManager;

// Carries no AutoReturnHandler, unlike the effect template, so a timed spawn of it shows whether
// the pool adds one.
struct Piece : engine::Component
{
};

// The template is typed on the base Component, so its pool is spawned from as engine::Component
// and not as Piece. Without an argument each call gets a counter of its own.
engine::Template<engine::Component> PieceTemplate(std::shared_ptr<int> builds = std::make_shared<int>(0))
{
    return {"Piece", [builds](engine::GameObject& root) -> engine::Component* {
                ++*builds;
                // A placement other than the origin, so that a spawn which resets or converts it
                // is noticed.
                root.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
                return root.AddComponent<Piece>();
            }};
}

// The mined piece the "DroppedResource" pool copies.
engine::Template<Velmora::CollectableResource> DroppedPieceTemplate(std::shared_ptr<int> builds)
{
    return {"Piece", [builds](engine::GameObject& root) {
                ++*builds;
                root.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
                return root.AddComponent<Velmora::CollectableResource>();
            }};
}

// The handler is already part of the object here, so the pooled component and the one that times
// the return are the same.
engine::Template<AutoReturnHandler> EffectTemplate(std::string name)
{
    return {std::move(name), [](engine::GameObject& root) { return root.AddComponent<AutoReturnHandler>(); }};
}

// A launch-like scene holding the pool manager, built the way the editor would set it up.
void AddManagerScene(engine::World& world, int buildIndex, bool assignParent,
                     std::shared_ptr<int> builds = std::make_shared<int>(0))
{
    // The counter is captured by shared pointer, so scenes registered with the same one add up in
    // it.
    world.RegisterScene(buildIndex, "Pools", [assignParent, builds](engine::World& w) {
        engine::GameObject* object = w.CreateGameObject("PoolManager");
        auto* manager = object->AddComponent<PoolManager>();
        // The fields are filled in after AddComponent, so pools can be made from them only once
        // this builder has set them.
        manager->droppedResourceTemplate = DroppedPieceTemplate(builds);
        manager->hitVFXTemplate = EffectTemplate("HitVFX");
        manager->destroyVFXTemplate = EffectTemplate("DestroyVFX");
        if (assignParent)
        {
            engine::GameObject* parent = w.CreateGameObject("PoolsParent");
            // Hangs the holder below the manager's object, so it stays with the manager when
            // another scene is loaded.
            parent->GetTransform().SetParent(&object->GetTransform(), false);
            manager->poolsParent = &parent->GetTransform();
        }
    });
}

// Answers -1 when the parent or the holder is missing, which keeps a pool that was never made
// apart from one with an empty holder.
int ChildCount(const PoolManager& manager, const std::string& holder)
{
    const engine::Transform* parent = manager.poolsParent.Get();
    const engine::Transform* found = parent ? parent->Find(holder) : nullptr;
    return found ? found->ChildCount() : -1;
}

// Each pool is filled ahead to less than its limit: 800 of 1500 pieces and 20 of 40 hit effects.
// The waiting objects are inactive, and with the parent assigned nothing is logged.
TEST(PoolManager, WakeMakesTheThreePoolsUnderAssignedParent)
{
    TestWorld world;
    AddManagerScene(world.World(), 0, true);
    world.LoadAndStep(0);
    PoolManager* manager = PoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetGameObject().IsPersistent());
    EXPECT_EQ(ChildCount(*manager, "DroppedResourcePool"), 800);
    EXPECT_EQ(ChildCount(*manager, "HitVFXPool"), 20);
    EXPECT_EQ(ChildCount(*manager, "DestroyVFXPool"), 20);
    EXPECT_EQ(manager->FindPool<Velmora::CollectableResource>("DroppedResource")->MaxSize(), 1500);
    EXPECT_EQ(manager->FindPool<AutoReturnHandler>("HitVFX")->MaxSize(), 40);
    const engine::Transform* holder = manager->poolsParent->Find("HitVFXPool");
    for (const engine::Transform* child : holder->Children())
    {
        EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(world.Log().Lines().empty());
}

// A missing parent is reported once but is not fatal: the manager makes a "Pools" child below
// itself and fills its pools there as usual.
TEST(PoolManager, MissingParentIsReplacedByOwnHolder)
{
    TestWorld world;
    AddManagerScene(world.World(), 0, false);
    world.LoadAndStep(0);
    PoolManager* manager = PoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(world.Log().Count("[PoolManager] 'poolsParent' transform not assigned in inspector."), 1);
    ASSERT_TRUE(manager->poolsParent);
    EXPECT_EQ(manager->poolsParent->GetGameObject().Name(), "Pools");
    EXPECT_EQ(manager->poolsParent->Parent(), &manager->GetTransform());
    EXPECT_EQ(ChildCount(*manager, "DroppedResourcePool"), 800);
}

TEST(PoolManager, SecondManagerIsRemovedAndMakesNoPools)
{
    TestWorld world;
    const auto builds = std::make_shared<int>(0);
    AddManagerScene(world.World(), 0, true, builds);
    // Both scenes share one counter, so a single piece copied by the second manager would lift it
    // above 800.
    AddManagerScene(world.World(), 1, true, builds);
    world.LoadAndStep(0);
    PoolManager* first = PoolManager::Instance();
    EXPECT_EQ(*builds, 800);
    world.LoadAndStep(1);
    // The extra frame lets the deferred removal of the rejected manager take effect before the
    // managers are counted.
    world.Step();
    EXPECT_EQ(PoolManager::Instance(), first);
    EXPECT_EQ(world.Log().Count("Trying to create a second instance of PoolManager"), 1);
    EXPECT_EQ(world->FindObjectsByType<PoolManager>().size(), 1u);
    EXPECT_EQ(*builds, 800);
    EXPECT_EQ(ChildCount(*first, "DroppedResourcePool"), 800);
}

// A bare manager (no scene templates) for the pool operations.
struct PoolFixture : ::testing::Test
{
    TestWorld world;
    PoolManager* manager = nullptr;
    engine::GameObject* elsewhere = nullptr;

    void SetUp() override
    {
        world->RegisterScene(0, "Bare", [](engine::World& w) {
            engine::GameObject* object = w.CreateGameObject("PoolManager");
            object->AddComponent<PoolManager>();
            engine::GameObject* parent = w.CreateGameObject("PoolsParent");
            parent->GetTransform().SetParent(&object->GetTransform(), false);
            object->GetComponent<PoolManager>()->poolsParent = &parent->GetTransform();
        });
        world.LoadAndStep(0);
        manager = PoolManager::Instance();
        // One object ready and a limit of 4: the first spawn takes the ready one and a second has
        // to make a copy.
        manager->CreatePool("Effect", EffectTemplate("Effect"), 1, 4);
        elsewhere = world->CreateGameObject("Elsewhere");
        // This manager wakes without scene templates; clearing the log lets tests count only the
        // messages they cause themselves.
        world.Log().Clear();
    }
    // Dereferences the lookup unchecked, which holds because SetUp() makes this pool before a test
    // body runs.
    Velmora::Pool<AutoReturnHandler>& Effects() { return *manager->FindPool<AutoReturnHandler>("Effect"); }
};

TEST_F(PoolFixture, EmptyPoolGrowsAndParksEverythingGivenBack)
{
    auto* a = manager->Spawn<AutoReturnHandler>("Effect");
    auto* b = manager->Spawn<AutoReturnHandler>("Effect");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    // The one prepared object went to the first spawn and the second was copied on demand, so none
    // is left waiting. Giving both back raises the count to 2, as the copy is kept too.
    EXPECT_EQ(Effects().AvailableCount(), 0u);
    manager->Return("Effect", a);
    manager->Return("Effect", b);
    EXPECT_EQ(Effects().AvailableCount(), 2u);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_EQ(b->GetTransform().Parent(), Effects().DefaultParent());
    // Last parked, first handed out.
    EXPECT_EQ(manager->Spawn<AutoReturnHandler>("Effect"), b);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(PoolFixture, SpawnKeepsLocalPlacementUnderParent)
{
    manager->CreatePool("Piece", PieceTemplate(), 1);
    elsewhere->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto* piece = manager->Spawn<engine::Component>("Piece", &elsewhere->GetTransform());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetTransform().Parent(), &elsewhere->GetTransform());
    EXPECT_FLOAT_EQ(piece->GetTransform().LocalPosition().x, 1.0f);
    // The local x of 1 is kept under a parent at 10, giving a world x of 11. Keeping the world
    // position instead would leave a local x of -9.
    EXPECT_FLOAT_EQ(piece->GetTransform().Position().x, 11.0f);
}

TEST_F(PoolFixture, DelayedReturnRunsOnGameTimeOnlyAboveZero)
{
    manager->CreatePool("Piece", PieceTemplate(), 2);
    // A delay of 0 means no timed return, so no handler is added, and this piece is still out when
    // the 2 s ones have gone back.
    auto* piece = manager->Spawn<engine::Component>("Piece", {}, 0.0f);
    EXPECT_EQ(piece->GetComponent<AutoReturnHandler>(), nullptr);

    auto* effect = manager->Spawn<AutoReturnHandler>("Effect", &elsewhere->GetTransform(), 2.0f);
    auto* timed = manager->Spawn<engine::Component>("Piece", {}, 2.0f);
    ASSERT_NE(timed->GetComponent<AutoReturnHandler>(), nullptr);
    // The two steps bracket the 2 s delay: still out at 1.9 s, back in the pool by 2.1 s.
    world.StepSeconds(1.9f, 0.1f);
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(timed->GetGameObject().ActiveSelf());
    EXPECT_EQ(Effects().AvailableCount(), 1u);
    EXPECT_EQ(effect->GetTransform().Parent(), Effects().DefaultParent());
    EXPECT_TRUE(piece->GetGameObject().ActiveSelf());
}

TEST_F(PoolFixture, ReturningEarlyCancelsThePendingReturn)
{
    auto* effect = manager->Spawn<AutoReturnHandler>("Effect", {}, 2.0f);
    manager->Return("Effect", effect);
    EXPECT_FALSE(effect->ReturnRoutine().IsRunning());
    // Runs past the original 2 s; a return left pending would park the same object a second time.
    world.StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(Effects().AvailableCount(), 1u);
    // Handing it out again shows it was parked once: the pool then has to copy for the second spawn.
    EXPECT_EQ(manager->Spawn<AutoReturnHandler>("Effect"), effect);
    EXPECT_NE(manager->Spawn<AutoReturnHandler>("Effect"), effect);
}

TEST_F(PoolFixture, ObjectUnderDestroyedParentNeverComesBack)
{
    auto* effect = manager->Spawn<AutoReturnHandler>("Effect", &elsewhere->GetTransform(), 2.0f);
    // The raw pointer dangles once the parent's destruction takes its child along, so survival is
    // checked through a Ref.
    const engine::Ref<AutoReturnHandler> ref(effect);
    engine::Destroy(elsewhere);
    world.Step();
    EXPECT_FALSE(ref.IsAlive());
    world.StepSeconds(3.0f, 0.1f);
    // The 2 s have passed by now, and the dead object must not have been parked. The next spawn
    // then has to build a new one.
    EXPECT_EQ(Effects().AvailableCount(), 0u);
    auto* fresh = manager->Spawn<AutoReturnHandler>("Effect");
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(world.Log().Lines().empty());
}

// The delay runs out while the parent is inactive, and the object is neither moved nor parked: it
// stays where it was and the pool remains one short.
TEST_F(PoolFixture, ObjectUnderDeactivatedParentKeepsItsPlaceOut)
{
    auto* effect = manager->Spawn<AutoReturnHandler>("Effect", &elsewhere->GetTransform(), 2.0f);
    elsewhere->SetActive(false);
    world.StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(effect->GetTransform().Parent(), &elsewhere->GetTransform());
    EXPECT_EQ(Effects().AvailableCount(), 0u);
}

TEST_F(PoolFixture, DestroyedParentCountsAsNone)
{
    engine::GameObject* doomed = world->CreateGameObject("Doomed");
    // Taken while the transform is still alive, so it later refers to a destroyed object and
    // differs from a Ref that was never set.
    const engine::Ref<engine::Transform> gone(&doomed->GetTransform());
    engine::Destroy(doomed);
    world.Step();
    auto* effect = manager->Spawn<AutoReturnHandler>("Effect", gone);
    EXPECT_EQ(effect->GetTransform().Parent(), Effects().DefaultParent());
}

TEST_F(PoolFixture, UnknownKeysAndSecondPools)
{
    EXPECT_EQ(manager->Spawn<AutoReturnHandler>("Missing"), nullptr);
    EXPECT_EQ(world.Log().Count("[PoolManager] Pool with key 'Missing' not found."), 1);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 1);

    auto* stray = world->CreateGameObject("Stray")->AddComponent<AutoReturnHandler>();
    // Returning to an unknown pool destroys the object, so the stray is followed through a Ref and
    // checked after the next frame.
    const engine::Ref<engine::GameObject> strayObject(&stray->GetGameObject());
    manager->Return("Missing", stray);
    EXPECT_EQ(
        world.Log().Count("[PoolManager] Tried to return object to non-existent pool 'Missing'. Destroying object."),
        1);
    world.Step();
    EXPECT_FALSE(strayObject.IsAlive());

    manager->CreatePool("Effect", EffectTemplate("Other"), 5);
    EXPECT_EQ(world.Log().Count("[PoolManager] Pool with key 'Effect' already exists."), 1);
    // Still the single object from SetUp(): the refused call neither replaces the pool nor adds
    // its five.
    EXPECT_EQ(Effects().AvailableCount(), 1u);
}

// Preparing three objects and spawning twice both run into the missing template, yet only one
// error is logged. The message names the pool by its key with "Pool" appended.
TEST_F(PoolFixture, APoolWithoutATemplateSaysSoOnceNamingItselfAndHandsOutNothing)
{
    manager->CreatePool("Blank", engine::Template<AutoReturnHandler>{}, 3);
    EXPECT_EQ(manager->Spawn<AutoReturnHandler>("Blank"), nullptr);
    EXPECT_EQ(manager->Spawn<AutoReturnHandler>("Blank"), nullptr);
    EXPECT_EQ(world.Log().Count("[Pool] The pool 'BlankPool' has no template: it hands out nothing."), 1);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 1);
}
} // namespace
