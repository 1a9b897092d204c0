/*
 * Checks mining, rail turnover, the coin shower and the free wagon bonus inside real level scenes.
 * Most tests load a fresh scene, fetch a block or rail by its cell, then strike it or raise rail
 * entries by hand and step the world to let timed effects finish. Blocks pass their pieces to a
 * neighbouring rail, and rails pass theirs to the train or to another rail. Save data, pools and
 * the grid are reached through singletons, so a scene must be loaded before the helpers are used.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/economy/GameManager.h"
#include "game/foundation/AutoReturnHandler.h"
#include "game/foundation/PoolManager.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/UnitWagonData.h"
#include "game/train/GoldStack.h"
#include "game/train/ResourceStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"
#include "tests/content/LevelGameplayScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using testing_support::LevelGameplayScene;
using Velmora::AdBonus;
using Velmora::AdBonusType;
using Velmora::BaseGrid;
using Velmora::GameManager;
using Velmora::GridManager;
using Velmora::RailEntity;
using Velmora::ResourceEntity;
using Velmora::SaveDataManager;

// Gives null both when the cell does not exist and when it holds no block, so a null result also
// serves the tests as proof that a block has gone.
ResourceEntity* BlockAt(LevelGameplayScene& scene, int x, int y)
{
    ResourceEntity* block = nullptr;
    BaseGrid* cell = scene.Cell(x, y);
    return cell != nullptr && cell->TryGetResourceEntity(block) ? block : nullptr;
}

RailEntity* RailAt(LevelGameplayScene& scene, int x, int y)
{
    RailEntity* rail = nullptr;
    BaseGrid* cell = scene.Cell(x, y);
    return cell != nullptr && cell->TryGetRailEntity(rail) ? rail : nullptr;
}

SaveDataManager& Save()
{
    return *SaveDataManager::Instance();
}

// Counts the pieces waiting in the pool. Comparing two readings shows whether a hit kept any piece
// in use. The pool pointer is used directly, so the pool must already exist.
std::size_t ParkedPieces()
{
    return Velmora::PoolManager::Instance()
        ->FindPool<Velmora::DroppedResourcePiece>("DroppedResource")
        ->AvailableCount();
}

// Gives the rail `count` pieces from the pool.
void PutPieces(RailEntity& rail, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* piece = Velmora::PoolManager::Instance()->Spawn<Velmora::DroppedResourcePiece>("DroppedResource");
        piece->GetTransform().SetPosition(rail.GetTransform().Position());
        rail.MoveDroppedResourceToRail(&piece->GetGameObject());
    }
}

// Raises the entry event directly, without stepping a frame, so a test controls the exact number
// of entries and can look at the state between two of them.
void RaiseRailEntries(int count)
{
    for (int i = 0; i < count; ++i)
    {
        Velmora::TrainController::onEveryNewRailEntry->Raise();
    }
}

// The shared pointer is a temporary: once this statement ends, the bonus lives on only if
// something reached by OnActivated has taken a share of it.
void ActivateBonus(AdBonusType type, float value)
{
    std::make_shared<AdBonus>(type, 60.0f, value)->OnActivated();
}

TEST(ResourceBlock, ALevelOneWagonMinesABlockInTenHitsSquashingItStageByStage)
{
    LevelGameplayScene scene;
    scene.Load();
    ResourceEntity* block = BlockAt(scene, 1, 4);
    RailEntity* rail = RailAt(scene, 2, 4);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(rail, nullptr);
    const int resources = Save().CurrentSceneResource();
    // Indexed by hit, counted from zero. Durability 180, 160 and 140 give 0.85, 120 and 100 give
    // 0.7, 80 and 60 give 0.55, and 40 and 20 give 0.4.
    const float scales[] = {0.85f, 0.85f, 0.85f, 0.7f, 0.7f, 0.55f, 0.55f, 0.4f, 0.4f};
    EXPECT_EQ(block->CurrentDurability(), 200);
    for (int hit = 0; hit < 9; ++hit)
    {
        SCOPED_TRACE(hit);
        block->OnHit(1);
        EXPECT_EQ(block->CurrentDurability(), 180 - 20 * hit);
        // The squash is animated, so the scale is read only after a quarter of a second, while
        // durability is already correct when OnHit returns.
        scene.World().StepSeconds(0.25f);
        const engine::Vector3 scale = block->GetModel()->LocalScale();
        EXPECT_NEAR(scale.x, scales[hit], 1e-4f);
        EXPECT_NEAR(scale.y, scales[hit], 1e-4f);
        EXPECT_EQ(rail->ReturnDroppedResourceCount(), 2 * (hit + 1));
    }
    EXPECT_EQ(Save().CurrentSceneResource(), resources);
    bool finished = false;
    // No frame is stepped before the next check, so the callback has to run inside this call. The
    // tenth hit also brings the pieces on the rail to 10 times 2, which is 20.
    block->OnHit(1, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(block->CurrentDurability(), 0);
    EXPECT_EQ(rail->ReturnDroppedResourceCount(), 20);
    // Counted at once, while the block still shrinks.
    EXPECT_EQ(Save().CurrentSceneResource(), resources - 1);
    EXPECT_FALSE(block->IsReadyForRail());
    // Zero durability alone does not make the cell ready for rail. Three frames into the shrink it
    // must still refuse, and only after a further 0.1 s is the model at scale zero and the block
    // ready.
    scene.World().Step(3);
    EXPECT_FALSE(block->IsReadyForRail());
    scene.World().StepSeconds(0.1f);
    EXPECT_TRUE(block->IsReadyForRail());
    EXPECT_NEAR(block->GetModel()->LocalScale().x, 0.0f, 1e-4f);
    // Later contacts do nothing.
    block->OnHit(5);
    EXPECT_EQ(block->CurrentDurability(), 0);
    EXPECT_EQ(rail->ReturnDroppedResourceCount(), 20);
}

TEST(ResourceBlock, OnlyAUnitWagonEnteringAfterTheRestoreStrikes)
{
    struct Case
    {
        const char* tag;
        bool trainStopped;
        int durability;
    };
    // The probe is a level 2 wagon, so one strike takes 40 and leaves 160, while 200 means that
    // nothing struck. The second case fails on the tag, the third on the stopped train despite the
    // right tag.
    const Case cases[] = {{"UnitWagon", false, 160}, {"Locomotive", false, 200}, {"UnitWagon", true, 200}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tag);
        LevelGameplayScene scene;
        scene.Load();
        if (c.trainStopped)
        {
            scene.World()->FindFirstObjectByType<Velmora::TrainController>()->ForceStopTrain();
        }
        ResourceEntity* block = BlockAt(scene, 1, 4);
        // A small level-2 wagon body standing away from the blocks, then moved into this one.
        engine::GameObject* probe = scene.World()->CreateGameObject("Probe");
        probe->SetTag(c.tag);
        probe->GetTransform().SetPosition(block->GetTransform().Position() + engine::Vector3{0.0f, 5.0f, 0.0f});
        auto* box = probe->AddComponent<engine::BoxCollider>();
        box->size = {0.2f, 0.2f, 0.2f};
        box->isTrigger = true;
        probe->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* wagon = probe->AddComponent<Velmora::UnitWagon>();
        wagon->Init(2);
        wagon->SetCollider(true);
        // These two frames pass with the probe outside the block, so the move below is a fresh
        // entry and not an overlap that existed from the start.
        scene.World().Step(2);
        probe->GetTransform().SetPosition(block->GetTransform().Position());
        // Staying inside strikes no more.
        scene.World().StepSeconds(0.5f);
        EXPECT_EQ(block->CurrentDurability(), c.durability);
    }
}

TEST(ResourceBlock, DamageIsTheWagonLevelTimesTwentyTimesTheStrengthBonusRoundedUp)
{
    struct Case
    {
        float strength;
        int wagonLevel;
        int damage;
    };
    // Traced as level times 20 times strength: 2 gives 40 without a bonus, 3 with strength 2 gives
    // 120, and 1 with strength 1.05 gives 21. Cases with strength 1 activate no bonus and so cover
    // the default.
    const Case cases[] = {{1.0f, 1, 20}, {1.0f, 2, 40}, {2.0f, 3, 120}, {1.05f, 1, 21}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.damage);
        LevelGameplayScene scene;
        scene.Load();
        if (c.strength != 1.0f)
        {
            ActivateBonus(AdBonusType::StrengthBoost, c.strength);
        }
        ResourceEntity* block = BlockAt(scene, 1, 4);
        EXPECT_EQ(block->GetDamagePerHit(c.wagonLevel), c.damage);
        block->OnHit(c.wagonLevel);
        EXPECT_EQ(block->CurrentDurability(), 200 - c.damage);
    }
}

// With strength 2 a level 3 hit deals 120, taking 200 to 80 and then to -40. Durability is not
// clamped at zero, so code that looks for a finished block must not test for exactly zero. The
// third hit changes nothing, and the scene's resource count drops only once.
TEST(ResourceBlock, AStrongHitOvershootsZeroAndFinishesTheBlock)
{
    LevelGameplayScene scene;
    scene.Load();
    ActivateBonus(AdBonusType::StrengthBoost, 2.0f);
    ResourceEntity* block = BlockAt(scene, 1, 4);
    block->OnHit(3);
    EXPECT_EQ(block->CurrentDurability(), 80);
    scene.World().StepSeconds(0.25f);
    EXPECT_NEAR(block->GetModel()->LocalScale().x, 0.55f, 1e-4f);
    const int resources = Save().CurrentSceneResource();
    block->OnHit(3);
    EXPECT_EQ(block->CurrentDurability(), -40);
    EXPECT_EQ(Save().CurrentSceneResource(), resources - 1);
    block->OnHit(3);
    EXPECT_EQ(block->CurrentDurability(), -40);
    EXPECT_EQ(Save().CurrentSceneResource(), resources - 1);
}

TEST(ResourceBlock, ABlockWithNoRailBesideItHandsItsPiecesBackButStillTakesTheHit)
{
    LevelGameplayScene scene;
    scene.Load();
    // (0, 4) on the outer ring: its eight neighbours are all blocks.
    ResourceEntity* block = BlockAt(scene, 0, 4);
    ASSERT_NE(block, nullptr);
    scene.World().Step(1);
    const std::size_t parked = ParkedPieces();
    block->OnHit(1);
    EXPECT_EQ(block->CurrentDurability(), 180);
    // An unchanged count means that pieces taken for this hit, if any, were returned before OnHit
    // ended.
    EXPECT_EQ(ParkedPieces(), parked);
    bool effect = false;
    // The hit effect is recognised by its AutoReturnHandler on a direct child of the block.
    // Finding one shows that the missing rail suppresses only the pieces, not the visible
    // reaction.
    for (const engine::Transform* child : block->GetTransform().Children())
    {
        effect = effect || child->GetGameObject().GetComponent<Velmora::AutoReturnHandler>() != nullptr;
    }
    EXPECT_TRUE(effect);
    scene.World().StepSeconds(0.25f);
    EXPECT_NEAR(block->GetModel()->LocalScale().x, 0.85f, 1e-4f);
}

TEST(ResourceBlock, PiecesOfACornerBlockGoToTheDiagonalRail)
{
    LevelGameplayScene scene;
    scene.Load();
    // (1, 1): both edge neighbours toward the track are blocks; the rail (2, 2) is diagonal.
    BlockAt(scene, 1, 1)->OnHit(1);
    EXPECT_EQ(RailAt(scene, 2, 2)->ReturnDroppedResourceCount(), 2);
}

TEST(ResourceBlock, TheMinedCellBecomesRailAfterTheWagonCountPlusFourEntries)
{
    for (const int unitWagons : {1, 3})
    {
        SCOPED_TRACE(unitWagons);
        LevelGameplayScene scene;
        scene.Load();
        // The entries are default constructed because only their number matters here: it sets how
        // many rail entries the mined cell waits for.
        Save().SaveUnitWagonsData(std::vector<Velmora::UnitWagonData>(static_cast<std::size_t>(unitWagons)));
        ASSERT_EQ(Save().UnitWagonCount(), unitWagons);
        ResourceEntity* block = BlockAt(scene, 1, 4);
        // Ten level 1 hits of 20 use up the 200 durability. No frame runs between them, so hits
        // need not wait for the squash of the previous one.
        for (int hit = 0; hit < 10; ++hit)
        {
            block->OnHit(1);
        }
        // Entries during the shrink do not count.
        RaiseRailEntries(3);
        scene.World().StepSeconds(0.15f);
        ASSERT_TRUE(block->IsReadyForRail());
        const std::size_t rails = GridManager::Instance()->RailEntities().size();
        // One entry short of the threshold. With one unit wagon, 4 entries leave the block in
        // place and the fifth turns the cell into rail; with three, 6 leave it and the seventh
        // does. The three entries raised during the shrink would break this count if they were
        // included.
        RaiseRailEntries(unitWagons + 3);
        EXPECT_EQ(BlockAt(scene, 1, 4), block);
        RaiseRailEntries(1);
        EXPECT_NE(RailAt(scene, 1, 4), nullptr);
        EXPECT_EQ(GridManager::Instance()->RailEntities().size(), rails + 1);
        // The rail is found right after the last entry, but the block's absence is checked a frame
        // later, so the two may share the cell until then.
        scene.World().Step(1);
        EXPECT_EQ(BlockAt(scene, 1, 4), nullptr);
    }
}

TEST(Rail, PiecesLandJustBelowTheRailNearItsCentre)
{
    LevelGameplayScene scene;
    scene.Load();
    RailEntity* rail = RailAt(scene, 2, 4);
    // Five hits at two pieces each give the ten pieces asserted below. The wait after the loop
    // lets them reach their resting places before positions are read.
    for (int hit = 0; hit < 5; ++hit)
    {
        BlockAt(scene, 1, 4)->OnHit(1);
    }
    scene.World().StepSeconds(0.35f);
    const engine::Vector3 centre = rail->GetTransform().Position();
    ASSERT_EQ(rail->ReturnDroppedResourceCount(), 10);
    for (const engine::Transform* piece : rail->DroppedResourcesParent()->Children())
    {
        const engine::Vector3 p = piece->Position();
        // Heights must lie between 0.3001 and 0.3098 below the rail's centre, and the sideways
        // offset within 0.3 on each axis. The added 1e-5 only absorbs float error.
        EXPECT_LE(p.y, centre.y - 0.3001f + 1e-5f);
        EXPECT_GE(p.y, centre.y - 0.3098f - 1e-5f);
        EXPECT_LE(std::abs(p.x - centre.x), 0.3f + 1e-5f);
        EXPECT_LE(std::abs(p.z - centre.z), 0.3f + 1e-5f);
        EXPECT_NEAR(piece->LossyScale().x, 0.2f, 1e-4f);
    }
}

TEST(Rail, AFullLoadLeavesTheRestOfThePiecesOnTheRail)
{
    LevelGameplayScene scene;
    scene.Load();
    auto* stack = scene.World()->FindFirstObjectByType<Velmora::ResourceStack>();
    ASSERT_NE(stack, nullptr);
    const int capacity = Save().ResourcesStack()->MaxStackSize;
    // The saved size and the visible stack are both set to three below capacity, so that they
    // agree. Of the five pieces on the rail three then fit, and two must stay behind.
    Save().SetResourcesStackSize(capacity - 3);
    stack->InitResourcesStack(capacity - 3, scene.World()->FindFirstObjectByType<Velmora::ResourceWagon>());
    RailEntity* rail = RailAt(scene, 2, 4);
    PutPieces(*rail, 5);
    rail->MoveDroppedResourcesToTrain(stack);
    EXPECT_EQ(rail->ReturnDroppedResourceCount(), 2);
    EXPECT_TRUE(stack->IsStackFull());
}

TEST(Rail, AWaitingRailGivesWayOnTheWagonCountPlusNinthEntry)
{
    for (const int unitWagons : {1, 3})
    {
        SCOPED_TRACE(unitWagons);
        LevelGameplayScene scene;
        scene.Load();
        Save().SaveUnitWagonsData(std::vector<Velmora::UnitWagonData>(static_cast<std::size_t>(unitWagons)));
        // These are the three outward neighbours of the rail at (4, 2), one straight and two
        // diagonal. A block left on any of them would keep the rail from giving way.
        scene.ClearCell(3, 1);
        scene.ClearCell(4, 1);
        scene.ClearCell(5, 1);
        scene.World().Step(1);
        RailEntity* rail = RailAt(scene, 4, 2);
        const std::size_t rails = GridManager::Instance()->RailEntities().size();
        rail->SetReadyForBeingInner();
        // The threshold is the wagon count plus nine: with one unit wagon 9 entries change nothing
        // and the tenth acts, with three it is 11 and then the twelfth. The rail then leaves an
        // empty inner cell and one fewer rail in the grid's list.
        RaiseRailEntries(unitWagons + 8);
        EXPECT_TRUE(rail->IsReadyForBeingInner());
        EXPECT_FALSE(scene.Cell(4, 2)->IsInnerGrid());
        RaiseRailEntries(1);
        EXPECT_TRUE(scene.Cell(4, 2)->IsInnerGrid());
        EXPECT_TRUE(scene.Cell(4, 2)->IsEmpty());
        EXPECT_FALSE(rail->IsReadyForBeingInner());
        EXPECT_EQ(GridManager::Instance()->RailEntities().size(), rails - 1);
    }
}

TEST(Rail, AWaitingRailBesideABlockStopsWaitingAndStays)
{
    LevelGameplayScene scene;
    scene.Load();
    RailEntity* rail = RailAt(scene, 4, 2);
    rail->SetReadyForBeingInner();
    // Ten entries are the threshold for one unit wagon. As the blocks are still there, the attempt
    // fails and clears both the waiting flag and the counter, and the 20 entries after it must not
    // start the count again.
    RaiseRailEntries(10);
    EXPECT_FALSE(rail->IsReadyForBeingInner());
    EXPECT_EQ(rail->railCounter, 0);
    RaiseRailEntries(20);
    EXPECT_EQ(rail->railCounter, 0);
    EXPECT_EQ(RailAt(scene, 4, 2), rail);
}

TEST(Rail, ARailGivingWaySendsAllItsPiecesToTheNeighbourHoldingFewest)
{
    LevelGameplayScene scene;
    scene.Load();
    scene.ClearCell(3, 1);
    scene.ClearCell(4, 1);
    scene.ClearCell(5, 1);
    scene.World().Step(1);
    PutPieces(*RailAt(scene, 4, 2), 5);
    PutPieces(*RailAt(scene, 3, 2), 2);
    PutPieces(*RailAt(scene, 5, 2), 1);
    RailAt(scene, 4, 2)->PerformResourceCheck(0);
    // The load moves as a whole and is not shared out: the rail holding 1 receives all 5 and ends
    // at 6, while the one holding 2 is left alone.
    EXPECT_EQ(RailAt(scene, 5, 2)->ReturnDroppedResourceCount(), 6);
    EXPECT_EQ(RailAt(scene, 3, 2)->ReturnDroppedResourceCount(), 2);
}

TEST(Rail, ARailWithADiagonalBlockRetriesForOneSecondOfRealTime)
{
    struct Case
    {
        float removeAfter;
        bool givesWay;
    };
    // Time scale 0: the retries run on real time.
    for (const Case c : {Case{0.35f, true}, Case{1.3f, false}})
    {
        SCOPED_TRACE(c.removeAfter);
        LevelGameplayScene scene;
        scene.Load();
        // Only the diagonal block at (3, 1) remains, which is the situation that makes a failed
        // check retry instead of giving up.
        scene.ClearCell(4, 1);
        scene.ClearCell(5, 1);
        scene.World().Step(1);
        scene.World().SetTimeScale(0.0f);
        RailEntity* rail = RailAt(scene, 4, 2);
        rail->PerformResourceCheck(0);
        EXPECT_FALSE(scene.Cell(4, 2)->IsInnerGrid());
        // Removing the block after 0.35 s falls within the one second of retries, so the rail goes
        // during the next 0.25 s. After 1.3 s the retries have ended and the rail stays, although
        // nothing blocks it any more.
        scene.World().StepSeconds(c.removeAfter);
        scene.ClearCell(3, 1);
        scene.World().StepSeconds(0.25f);
        EXPECT_EQ(scene.Cell(4, 2)->IsInnerGrid(), c.givesWay);
        EXPECT_EQ(RailAt(scene, 4, 2) != nullptr, !c.givesWay);
    }
}

TEST(Rail, ACornerRailThatFailsIsNotRetried)
{
    LevelGameplayScene scene;
    scene.Load();
    // Clears the neighbours on both outer sides of the corner rail at (2, 2) and leaves just the
    // block at (1, 1) to make the check fail.
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}})
    {
        scene.ClearCell(x, y);
    }
    scene.World().Step(1);
    ASSERT_TRUE(scene.Cell(2, 2)->isCornerGrid);
    RailAt(scene, 2, 2)->PerformResourceCheck(0);
    scene.ClearCell(1, 1);
    // Longer than the one second for which a straight rail would retry, so a retry on this corner
    // would have shown itself by removing the rail.
    scene.World().StepSeconds(1.5f);
    EXPECT_NE(RailAt(scene, 2, 2), nullptr);
}

TEST(Rail, RetriesStillPendingWhenTheRailGaveWayLeaveTheCellAlone)
{
    LevelGameplayScene scene;
    scene.Load();
    // (2, 4) has the sell house on its inner edge; once the rail is gone the house moves onto its cell.
    scene.ClearCell(1, 4);
    scene.ClearCell(1, 5);
    scene.World().Step(1);
    RailEntity* rail = RailAt(scene, 2, 4);
    const std::size_t rails = GridManager::Instance()->RailEntities().size();
    // Two attempts fail on the diagonal block and both retry in the same frame.
    rail->PerformResourceCheck(0);
    rail->PerformResourceCheck(0);
    scene.ClearCell(1, 3);
    scene.World().StepSeconds(2.0f);
    EXPECT_TRUE(scene.Cell(2, 4)->IsInnerGrid());
    // Exactly one rail fewer: the first retry removes it, and the second, due in the same frame,
    // must neither remove anything else nor disturb the house that has moved in.
    EXPECT_EQ(GridManager::Instance()->RailEntities().size(), rails - 1);
    EXPECT_TRUE(scene.Cell(2, 4)->HasEntityOfType<Velmora::SellHouse>());
    EXPECT_EQ(scene.World().Log().CountAt(engine::LogLevel::Error), 0);
}

TEST(Rail, ALateRetryOfARailThatGaveWayLeavesTheCellsNewOccupant)
{
    LevelGameplayScene scene;
    scene.Load();
    scene.ClearCell(3, 1);
    scene.ClearCell(4, 1);
    scene.ClearCell(5, 1);
    scene.World().Step(1);
    RailEntity* rail = RailAt(scene, 4, 2);
    rail->PerformResourceCheck(0);
    // The rail is marked as given way as soon as the check returns, while the object can still be
    // called. That mark is what a late retry has to respect.
    ASSERT_TRUE(rail->HasGivenWay());
    // Before the old rail is gone, the cell takes a new occupant, and a retry of the old one comes due.
    RailEntity* newcomer = GridManager::Instance()->CreateRailEntityAddTo(scene.Cell(4, 2), true);
    rail->PerformResourceCheck(1);
    scene.World().Step(1);
    // Compares pointers, not just presence, since the old rail and the newcomer are of the same
    // type and share the cell.
    EXPECT_EQ(RailAt(scene, 4, 2), newcomer);
}

TEST(GameManagerCoins, TheCoinShowerFillsTheGoldPileAndPaysNothing)
{
    LevelGameplayScene scene;
    scene.Load();
    auto* pile = scene.World()->FindFirstObjectByType<Velmora::GoldStack>();
    ASSERT_NE(pile, nullptr);
    const std::size_t coins = pile->StackedItems().size();
    const int gold = Save().CurrentGold();
    GameManager::Instance()->SpawnCoins();
    // No coin joins the pile during the call itself. They land over the following 2.5 s, between
    // 10 and 15 of them, and the saved gold stays the same throughout.
    EXPECT_EQ(pile->StackedItems().size(), coins);
    scene.World().StepSeconds(2.5f);
    const std::size_t landed = pile->StackedItems().size() - coins;
    EXPECT_GE(landed, 10u);
    EXPECT_LE(landed, 15u);
    EXPECT_EQ(Save().CurrentGold(), gold);
}

// Saves the train's unit wagons (front to back) and loads level 2 again so that the train restores them.
Velmora::TrainController* ReloadWithUnitWagons(LevelGameplayScene& scene, const std::vector<int>& levels)
{
    std::vector<Velmora::UnitWagonData> wagons;
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        // The second value counts up from 2 in train order, so levels {3, 1} are saved as {3, 2}
        // and {1, 3}.
        wagons.push_back({levels[i], static_cast<int>(i) + 2});
    }
    Save().SaveUnitWagonsData(wagons);
    scene.World().LoadAndStep(2);
    // Allows half a second plus another half for each wagon: 1.5 s for two wagons, 0.5 s for none.
    // The controller is looked up only after that, so callers must use the returned pointer and
    // not one from before the reload.
    scene.World().StepSeconds(0.5f + 0.5f * static_cast<float>(levels.size()));
    return scene.World()->FindFirstObjectByType<Velmora::TrainController>();
}

std::vector<int> UnitWagonLevels(const Velmora::TrainController& train)
{
    std::vector<int> levels;
    for (const Velmora::UnitWagon* wagon : train.GetUnitWagons())
    {
        levels.push_back(wagon->GetLevel());
    }
    return levels;
}

TEST(GameManagerBonus, TheFreeWagonCopiesTheHighestUnitWagonAndCountsAsBought)
{
    LevelGameplayScene scene;
    scene.Load();
    Velmora::TrainController* train = ReloadWithUnitWagons(scene, {3, 1});
    ASSERT_EQ(UnitWagonLevels(*train), (std::vector<int>{3, 1}));
    GameManager* game = GameManager::Instance();
    const int price = game->GetBuyWagonCost();
    std::make_shared<AdBonus>(AdBonusType::FreeCart, 0.0f, 0.0f)->OnActivated();
    // The price rises by 25 at once, as after a purchase, while the wagon itself needs time to
    // appear. It joins at the back, where the level 1 wagon separates the two of level 3.
    EXPECT_EQ(game->GetBuyWagonCost(), price + 25);
    scene.World().StepSeconds(1.5f);
    EXPECT_EQ(UnitWagonLevels(*train), (std::vector<int>{3, 1, 3}));
}

TEST(GameManagerBonus, TheFreeWagonWithoutAUnitWagonGivesALevelOneWagon)
{
    LevelGameplayScene scene;
    scene.Load();
    Velmora::TrainController* train = ReloadWithUnitWagons(scene, {});
    ASSERT_TRUE(train->GetUnitWagons().empty());
    std::make_shared<AdBonus>(AdBonusType::FreeCart, 0.0f, 0.0f)->OnActivated();
    scene.World().StepSeconds(1.5f);
    EXPECT_EQ(UnitWagonLevels(*train), (std::vector<int>{1}));
}
} // namespace
