/*
 * Takes a level's train through restore, purchase, merging, driving, sale and forced stop, and
 * compares the wagon chain with the saved wagons, the input lock and the reported events. A test
 * usually seeds the save through the TrainScene constructor, waits for the restore, then calls the
 * train or presses the screen and steps the world. The chain holds two load wagons besides the
 * unit wagons, which is why chain sizes are unit counts plus 2 and saved unit positions begin at
 * 2. Purchases are saved at once while pops and merges take simulated time, so the step lengths
 * are part of what is tested.
 */
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/grid/GridManager.h"
#include "game/train/TrainGridMovement.h"
#include "tests/content/TrainSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using testing_support::TrainScene;
using Velmora::TrainController;
using Velmora::UnitWagon;
using Velmora::UnitWagonData;

// An enabled collider is taken as the sign that a unit wagon is switched on.
bool ColliderOn(const UnitWagon& unit)
{
    return unit.GetGameObject().GetComponent<engine::Collider>()->Enabled();
}

TEST(LevelTrain, TheRestoreBringsTheSavedWagonsBackInPositionOrderAndThenOpensInput)
{
    struct Case
    {
        const char* name;
        std::vector<UnitWagonData> saved;
        std::vector<int> levels;
    };
    // Each saved pair is level, then position. In the last case the positions 4, 2, 3 carry the
    // levels 2, 1, 1, so sorting by position gives 1, 1, 2.
    const Case cases[] = {
        {"none", {}, {}},
        {"a new game's one wagon", {{1, 2}}, {1}},
        // Positions out of order; equal neighbours are restored side by side, never merged.
        {"three", {{2, 4}, {1, 2}, {1, 3}}, {1, 1, 2}},
    };
    for (const Case& c : cases)
    {
        // The list replaces the wagon a new game starts with, so the case without wagons really
        // restores none.
        TrainScene scene([&c](Velmora::SaveDataManager& save) { save.SaveUnitWagonsData(c.saved); });
        Velmora::WagonManager* chain = scene.Chain();
        // The resource and gold wagons join 0.1 s after placement; that moment is the reference here.
        double joined = -1.0;
        // Negative means not seen yet, so that only the first frame of each event is recorded.
        double opened = -1.0;
        std::vector<double> appeared;
        // Four seconds leave ample room: the longest case opens input 1.6 s after the load wagons
        // have joined.
        for (int frame = 0; frame < 60 * 4; ++frame)
        {
            scene.world.Step();
            const double now = scene.world->GameTime();
            if (joined < 0.0 && chain->Wagons().size() >= 2)
            {
                joined = now;
            }
            // The two load wagons are left out of the count. One entry per frame is enough,
            // because restored wagons appear 0.5 s apart.
            if (chain->Wagons().size() > appeared.size() + 2)
            {
                appeared.push_back(now);
            }
            if (opened < 0.0 && TrainController::IsInitialized())
            {
                opened = now;
            }
        }
        ASSERT_GE(joined, 0.0) << c.name;
        ASSERT_EQ(appeared.size(), c.levels.size()) << c.name;
        // Events are only seen at frame ends, so each time may be off by one frame of 1/60 s.
        const double frame = 1.0 / 60.0 + 1e-6;
        for (std::size_t k = 0; k < appeared.size(); ++k)
        {
            EXPECT_NEAR(appeared[k] - joined, 0.1 + 0.5 * static_cast<double>(k), frame) << c.name << " wagon " << k;
        }
        // Input opens 0.5 s after the last wagon has appeared: for three wagons they come at 0.1,
        // 0.6 and 1.1 s and input opens at 1.6 s. Without unit wagons it opens in the moment the
        // load wagons join.
        const double expectedOpen = c.levels.empty() ? 0.0 : 0.1 + 0.5 * static_cast<double>(c.levels.size());
        EXPECT_NEAR(opened - joined, expectedOpen, frame) << c.name;
        EXPECT_EQ(scene.UnitLevels(), c.levels) << c.name;
        EXPECT_EQ(scene.Find<Velmora::ResourceWagon>()->CanSell, true) << c.name;
        // The restore itself saves nothing.
        EXPECT_EQ(scene.Save().GetUnitWagonsData().value_or(std::vector<UnitWagonData>{}), c.saved) << c.name;
    }
}

TEST(LevelTrain, ANewGamesTrainOpensInputAfterItsWagonHasPoppedIn)
{
    TrainScene scene([](Velmora::SaveDataManager& save) { save.OnTutorialFinished(); });
    ASSERT_TRUE(scene.WaitForRestore());
    // Two load wagons and one unit wagon. This also makes front() below valid.
    ASSERT_EQ(scene.Chain()->Wagons().size(), 3u);
    // Restored wagons stay switched off until the train first starts.
    UnitWagon* unit = scene.Train()->GetUnitWagons().front();
    EXPECT_FALSE(ColliderOn(*unit));
    EXPECT_EQ(unit->_levelText->text, "1");
    EXPECT_EQ(scene.Pile()->StackedItems().size(), 16u);

    // Holding the screen drives the train and releasing stops it. The stop brings back the idle
    // animation but leaves the collider on, unlike the state before the first start.
    scene.input.Press(0, {540.0f, 1200.0f});
    scene.world.Step();
    EXPECT_TRUE(scene.Train()->IsMoving());
    EXPECT_TRUE(ColliderOn(*unit));
    EXPECT_FALSE(unit->_animator->GetBool(UnitWagon::IsIdle));
    scene.input.Release(0);
    scene.world.Step();
    EXPECT_FALSE(scene.Train()->IsMoving());
    EXPECT_TRUE(unit->_animator->GetBool(UnitWagon::IsIdle));
    EXPECT_TRUE(ColliderOn(*unit));
}

TEST(LevelTrain, TheFirstStartOfAnUnfinishedTutorialIsReportedOnce)
{
    for (const bool finished : {false, true})
    {
        TrainScene scene([finished](Velmora::SaveDataManager& save) {
            if (finished)
            {
                save.OnTutorialFinished();
            }
        });
        ASSERT_TRUE(scene.WaitForRestore());
        // Opened by hand so that the train can drive in both cases, whether the tutorial is
        // finished or not.
        scene.Train()->_stopInputs = false;
        // Two drives, because a single one could not show that the second start reports nothing.
        for (int drive = 0; drive < 2; ++drive)
        {
            scene.input.Press(0, {540.0f, 1200.0f});
            scene.world.Step(10);
            ASSERT_TRUE(scene.Train()->IsMoving()) << finished;
            scene.input.Release(0);
            scene.world.Step(2);
        }
        EXPECT_EQ(scene.EventCount(Velmora::AnalyticsEventNames::TutorialMove), finished ? 0 : 1) << finished;
    }
}

// The new wagon joins at the rear and merges with the one in front while their levels are equal.
// From 2, 1 a bought 1 gives 2, 2 and then 3; from 3, 1 it gives 3, 2 and stops there.
TEST(LevelTrain, ABoughtWagonMergesForwardWithEqualWagonsAndSavesTheTrain)
{
    struct Case
    {
        const char* name;
        std::vector<int> before;
        std::vector<int> after;
        int levelUps;
        // The input lock preset to true: a merge or an unequal neighbour opens it, the first wagon leaves it.
        bool lockAfter;
    };
    const Case cases[] = {
        {"first behind the gold wagon", {}, {1}, 0, true},
        {"one merge", {1}, {2}, 1, false},
        {"two merges in a row", {2, 1}, {3}, 2, false},
        {"an unequal neighbour", {2}, {2, 1}, 0, false},
        {"a merge that stops at an unequal wagon", {3, 1}, {3, 2}, 1, false},
    };
    for (const Case& c : cases)
    {
        TrainScene scene([&c](Velmora::SaveDataManager& save) {
            std::vector<UnitWagonData> saved;
            for (std::size_t i = 0; i < c.before.size(); ++i)
            {
                saved.push_back({c.before[i], static_cast<int>(i) + 2});
            }
            save.SaveUnitWagonsData(saved);
            // 3 is the highest level any case reaches, so none of these merges may raise the
            // stored value.
            save.SetUnlockedWagonLevel(3);
            save.OnTutorialFinished();
        });
        ASSERT_TRUE(scene.WaitForRestore()) << c.name;
        TrainController* train = scene.Train();
        // Closed on purpose, so that the cases which open it can be told from the one that leaves
        // it alone.
        train->_stopInputs = true;
        const int bought = scene.Save().CurrentBoughtWagonCount();

        train->AddWagonNewSystem(1);
        // Counted and saved at once, before any merge.
        EXPECT_EQ(scene.Save().CurrentBoughtWagonCount(), bought + 1) << c.name;
        EXPECT_EQ(scene.SavedLevels().size(), c.before.size() + 1) << c.name;
        scene.world.StepSeconds(0.6f);
        EXPECT_FALSE(train->IsMerging()) << c.name << ": no merge before the pop has ended";
        // Together with the 0.6 s above this covers the pop, 0.8 s for each merge and 0.1 s to
        // spare. Two merges take 0.6 + 0.2 + 1.6 + 0.1 = 2.5 s.
        scene.world.StepSeconds(0.2f + 0.8f * static_cast<float>(c.levelUps) + 0.1f);

        EXPECT_FALSE(train->IsMerging()) << c.name;
        EXPECT_EQ(scene.UnitLevels(), c.after) << c.name;
        EXPECT_EQ(scene.SavedLevels(), c.after) << c.name;
        const auto saved = scene.Save().GetUnitWagonsData().value();
        for (std::size_t i = 0; i < saved.size(); ++i)
        {
            // After a merge the saved positions close up again and run from 2 without a gap.
            EXPECT_EQ(saved[i].Position, static_cast<int>(i) + 2) << c.name;
        }
        EXPECT_EQ(train->_stopInputs, c.lockAfter) << c.name;
        if (!c.lockAfter)
        {
            for (const UnitWagon* unit : train->GetUnitWagons())
            {
                EXPECT_TRUE(ColliderOn(*unit)) << c.name;
            }
        }
        EXPECT_EQ(scene.EventCount(Velmora::AnalyticsEventNames::WagonLevelUp), c.levelUps) << c.name;
        // Merges up to the saved highest level store nothing new.
        EXPECT_EQ(scene.Save().UnlockedWagonLevel(), 3) << c.name;
        EXPECT_EQ(scene.Chain()->Wagons().size(), c.after.size() + 2) << c.name;
    }
}

TEST(LevelTrain, AMergeAboveTheHighestLevelStoresIt)
{
    // With no changes to the save the scene starts with one wagon of level 1, so the purchase
    // below leads to exactly one merge.
    TrainScene scene;
    ASSERT_TRUE(scene.WaitForRestore());
    EXPECT_EQ(scene.Save().UnlockedWagonLevel(), 1);
    scene.Train()->AddWagonNewSystem(1);
    EXPECT_EQ(scene.Save().UnlockedWagonLevel(), 1) << "a new wagon alone never raises it";
    scene.world.StepSeconds(1.0f);
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{2}));
    EXPECT_EQ(scene.Save().UnlockedWagonLevel(), 2);
    const auto& events = scene.analytics->events;
    const auto levelUp =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "Wagon_LevelUp"; });
    // The iterator is used below, so a missing event has to end the test here.
    ASSERT_NE(levelUp, events.end());
    ASSERT_EQ(levelUp->parameters.size(), 1u);
    EXPECT_EQ(levelUp->parameters[0].name, "level");
    // The parameter has to be stored as a 64-bit integer; std::get throws for any other type.
    EXPECT_EQ(std::get<std::int64_t>(levelUp->parameters[0].value), 2);
    EXPECT_EQ(scene.Train()->GetUnitWagons().front()->_levelText->text, "2");
}

TEST(LevelTrain, AFullTrainStopsTheShopUntilAMergeMakesRoom)
{
    TrainScene scene([](Velmora::SaveDataManager& save) {
        std::vector<UnitWagonData> saved;
        // Seven wagons of levels 8 down to 2 at positions 2 to 8. No two are equal, so nothing
        // merges until a second level-1 wagon arrives.
        for (int level = 8; level >= 2; --level)
        {
            saved.push_back({level, static_cast<int>(saved.size()) + 2});
        }
        save.SaveUnitWagonsData(saved);
    });
    ASSERT_TRUE(scene.WaitForRestore());
    TrainController* train = scene.Train();
    // Seven unit wagons and two load wagons make 9, one short of the limit of 10.
    EXPECT_FALSE(train->HasReachedMaxWagons());
    train->AddWagonNewSystem(1);
    scene.world.StepSeconds(1.0f);
    EXPECT_TRUE(train->HasReachedMaxWagons()) << "8 unit wagons and the two load wagons";
    // One more level-1 wagon runs a merge all the way up the train: 1+1, 2+2, ... 8+8.
    train->AddWagonNewSystem(1);
    // The pop, eight merges of 0.8 s each and some slack: 0.7 + 6.4 + 0.2 = 7.3 s. The purchase
    // goes through although the train reports itself full, so holding back at the limit is up to
    // the caller.
    scene.world.StepSeconds(0.7f + 8 * 0.8f + 0.2f);
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{9}));
    EXPECT_FALSE(train->HasReachedMaxWagons());
    EXPECT_EQ(scene.SavedLevels(), (std::vector<int>{9}));
}

TEST(LevelTrain, OnceTheNextLevelIsUnderWayTheOldTrainWritesNothingIntoTheNewRecord)
{
    TrainScene scene([](Velmora::SaveDataManager& save) {
        save.OnTutorialFinished();
        save.SaveUnitWagonsData(std::vector<UnitWagonData>{{2, 2}, {1, 3}});
    });
    ASSERT_TRUE(scene.WaitForRestore());
    // H starts the change to the next level. The save already stands at level 3 while the old
    // scene and its train keep running.
    scene.input.PressKey(engine::KeyCode::H);
    scene.world.Step();
    ASSERT_TRUE(scene.Game()->IsSceneChangeStarted());
    ASSERT_EQ(scene.Save().CurrentLevel(), 3);
    // Taken after the change has started, so it is the new level's record that must stay
    // untouched.
    const auto fresh = scene.Save().GetUnitWagonsData();
    const int bought = scene.Save().CurrentBoughtWagonCount();

    // A purchase and the merge it sets off, both inside the window before the scene changes.
    scene.Train()->AddWagonNewSystem(1);
    scene.world.StepSeconds(1.2f);
    // The bought wagon has merged with the level-1 wagon, but the next merge of the two equal
    // wagons has not happened yet. This proves that the old train was still working while the save
    // stayed the same.
    EXPECT_EQ(scene.UnitLevels(), (std::vector<int>{2, 2}));
    EXPECT_EQ(scene.Save().GetUnitWagonsData(), fresh);
    EXPECT_EQ(scene.Save().CurrentBoughtWagonCount(), bought);
}

TEST(LevelTrain, AForcedStopEmptiesTheLoadAndThePileButKeepsTheirSavedCounts)
{
    TrainScene scene;
    ASSERT_TRUE(scene.WaitForRestore());
    Velmora::ResourceStack* load = scene.Load();
    for (int i = 0; i < 4; ++i)
    {
        load->RegisterItem(scene.SpawnPiece({12.0f, 0.6f, -14.0f}));
    }
    // Three frames are far shorter than a landing, so the stop meets pieces that are still in the
    // air.
    scene.world.Step(3);
    scene.Train()->ForceStopTrain();
    EXPECT_TRUE(load->StackedItems().empty());
    EXPECT_EQ(load->RunningJumpTweens(), 0);
    EXPECT_TRUE(scene.Pile()->StackedItems().empty());
    EXPECT_FALSE(scene.Find<Velmora::ResourceWagon>()->CanSell);
    // Only the visible stacks are emptied. The saved counts have to survive, since the next level
    // start rebuilds the stacks from them.
    EXPECT_EQ(scene.Save().ResourcesStack()->CurrentStackSize, 4);
    EXPECT_EQ(scene.Save().GoldStack()->CurrentStackSize, 16);
    const UnitWagon* unit = scene.Train()->GetUnitWagons().front();
    EXPECT_FALSE(ColliderOn(*unit));
    EXPECT_TRUE(unit->_animator->GetBool(UnitWagon::IsIdle));
    // Both stay locked: nothing lands until the next level start.
    load->RegisterItem(scene.SpawnPiece({12.0f, 0.6f, -14.0f}));
    // A locked load refuses the piece and does not count it in the save either.
    EXPECT_TRUE(load->StackedItems().empty());
    EXPECT_EQ(scene.Save().ResourcesStack()->CurrentStackSize, 4);
}
TEST(LevelTrain, AStartWithNoRailToGoToOpensTheReloadPopup)
{
    TrainScene scene([](Velmora::SaveDataManager& save) { save.OnTutorialFinished(); });
    ASSERT_TRUE(scene.WaitForRestore());
    // Deep among the blocks: no rail on any side of the cell.
    Velmora::GridManager* grid = Velmora::GridManager::Instance();
    // Puts the train on a cell without rails and names a neighbouring cell as the second argument,
    // so the first start finds nowhere to go.
    scene.Find<Velmora::TrainGridMovement>()->InitTrainMovement(grid->GetGridWithDict(3, 3),
                                                                grid->GetGridWithDict(3, 2));
    scene.input.Press(0, {540.0f, 1200.0f});
    scene.world.Step(2);
    // Matches the exact log text, so rewording that message means changing this line as well.
    EXPECT_EQ(scene.world.Log().Count("No valid moves. Stopping train."), 1);
    // One event after two frames with the finger still down: the popup is not shown again on each
    // frame.
    EXPECT_EQ(scene.EventCount(Velmora::AnalyticsEventNames::ReloadLevelPopupShow), 1);
}

TEST(LevelTrain, TheSaleOpensTheInputLockOnlyOnceTheTutorialIsDone)
{
    for (const bool finished : {false, true})
    {
        TrainScene scene([finished](Velmora::SaveDataManager& save) {
            if (finished)
            {
                save.OnTutorialFinished();
            }
        });
        ASSERT_TRUE(scene.WaitForRestore());
        // One piece makes this a real sale; an empty one leaves the lock alone whatever the
        // tutorial's state.
        scene.Load()->RegisterItem(scene.SpawnPiece({12.0f, 0.6f, -14.0f}));
        scene.Train()->_stopInputs = true;
        scene.Load()->RemoveItem({13.0f, 0.55f, -18.0f});
        // After the sale the lock is open only if the tutorial is finished. Otherwise the sale
        // must leave it closed.
        EXPECT_EQ(scene.Train()->_stopInputs, !finished) << finished;
    }
}
} // namespace
