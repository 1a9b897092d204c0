/*
 * Drives a GameManager in small test worlds and checks it through the saved record, its own events
 * and the static analytics queue. Apart from two tests in a bare world, each builds a
 * ManagerWorld, which sets a save manager beside the game manager, runs one frame, normally loads
 * a record, and then counts gold notifications. Bonuses are activated on their own and show up in
 * the manager's table, where they alter income, speed or strength. Level-end tests first lower the
 * resource count to one or two, so that as many DecreaseResourceOnDestroy calls complete the
 * level.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/bonuses/AdBonus.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using testing_support::TestWorld;
using Velmora::AdBonus;
using Velmora::AdBonusType;
using Velmora::AnalyticsEventSender;
using Velmora::GameManager;
using Velmora::SaveDataManager;

// A game manager beside the save manager, no scene around them; its first frame has run.
struct ManagerWorld
{
    explicit ManagerWorld(bool loadRecord = true)
    {
        save = world->CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
        game = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        world.Step(1);
        // Reading the gold is what loads the record; with false passed here, HasRecord() still
        // answers false afterwards.
        if (loadRecord)
        {
            (void)save->CurrentGold();
        }
        // Joined last, so anything announced during the first frame or the load stays out of the
        // count. The lambda holds this, so a ManagerWorld must stay where it was built.
        goldChanges = game->OnGoldChange.Join([this] { ++goldChangeCount; });
    }

    // Activates a bonus of that type and value, as a watched offer does.
    std::shared_ptr<AdBonus> Activate(AdBonusType type, float duration, float value)
    {
        // The manager is not passed in: OnActivated() by itself gets a timed bonus into the
        // manager's table. The caller may drop the returned pointer, because the table holds a
        // shared one.
        auto bonus = std::make_shared<AdBonus>(type, duration, value);
        bonus->OnActivated();
        return bonus;
    }

    // The level parameter of the queued events of that name, in order.
    static std::vector<int> QueuedLevels(const std::string& eventName)
    {
        std::vector<int> levels;
        for (const auto& queued : AnalyticsEventSender::EventQueue())
        {
            // An event can be queued without parameters, so the pointer is tested before it is
            // followed.
            if (queued.eventName != eventName || queued.parameters == nullptr)
            {
                continue;
            }
            for (const auto& [key, value] : *queued.parameters)
            {
                // The value is a variant. A level held as anything but int32 is passed over, and
                // that event then adds nothing to the list.
                if (key == "level" && std::holds_alternative<std::int32_t>(value))
                {
                    levels.push_back(std::get<std::int32_t>(value));
                }
            }
        }
        return levels;
    }

    // Members are built top down and destroyed bottom up: the key is in place before the world
    // exists and outlives it, while the subscription goes first, before the counter and the world
    // with its manager.
    testing_support::CipherKeyEnvironment key{std::string("Pq7&Lm3!Tv9@Hw2%")};
    TestWorld world;
    SaveDataManager* save = nullptr;
    GameManager* game = nullptr;
    int goldChangeCount = 0;
    engine::Subscription goldChanges;
};

TEST(GameManager, WakingEmptiesTheAnalyticsQueue)
{
    TestWorld world;
    // Analytics is not initialised in a bare world, so events wait in the queue.
    AnalyticsEventSender::SendEvent("Tutorial_Start");
    // Proves that there is something to empty; without it the last check would also pass on a
    // queue that had never held an event.
    ASSERT_EQ(AnalyticsEventSender::EventQueue().size(), 1u);
    world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_TRUE(AnalyticsEventSender::EventQueue().empty());
}

// With no SaveDataManager in the world there is no upgrade level to read, so the speed has to fall
// back to the constant.
TEST(GameManager, TheTrainRunsAtTheBaseSpeedWithoutASave)
{
    TestWorld world;
    auto* game = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_FLOAT_EQ(game->GetTrainSpeed(), Velmora::GameConstants::BaseTrainSpeed);
    EXPECT_FALSE(game->IsSceneChangeStarted());
    world.Step(1);
    EXPECT_EQ(world->TargetFrameRate(), 120);
}

TEST(GameManager, GoldIsCreditedTimesTheIncomeBonusRoundedUp)
{
    struct Case
    {
        std::optional<float> income;
        int amount;
        int credited;
    };
    // Worked rows: 1.5 x 7 = 10.5 gives 11, and 1.25 x 1 = 1.25 gives 2. The second tells rounding
    // up from rounding to nearest, which would give 1. An amount of 0 credits nothing but is still
    // announced once.
    const Case cases[] = {{std::nullopt, 7, 7}, {3.0f, 7, 21}, {1.5f, 7, 11}, {1.25f, 1, 2}, {3.0f, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.amount);
        ManagerWorld m;
        if (c.income)
        {
            // The same type is used with different values, so the factor must come from the
            // bonus's value and not from its type.
            m.Activate(AdBonusType::TripleIncome, 120.0f, *c.income);
        }
        const int before = m.save->CurrentGold();
        m.game->AddGold(c.amount);
        EXPECT_EQ(m.save->CurrentGold() - before, c.credited);
        EXPECT_EQ(m.goldChangeCount, 1);
    }
}

// The limit is inclusive: with 100 gold, 101 is refused without a notification and exactly 100 is
// accepted. Asking IsHaveEnoughGold first takes nothing, or the spending after it would fail.
TEST(GameManager, SpendingSucceedsOnlyWithTheGoldAtHand)
{
    ManagerWorld m;
    ASSERT_EQ(m.save->CurrentGold(), 100);
    EXPECT_FALSE(m.game->TrySpendGold(101));
    EXPECT_EQ(m.goldChangeCount, 0);
    EXPECT_TRUE(m.game->IsHaveEnoughGold(100));
    EXPECT_TRUE(m.game->TrySpendGold(100));
    EXPECT_EQ(m.save->CurrentGold(), 0);
    EXPECT_EQ(m.goldChangeCount, 1);
}

// Even an amount of 0 is refused without a record, though any balance would cover it. HasRecord()
// is checked again at the end because the two queries must not load a record as a side effect;
// CurrentGold() would, so it is not used here.
TEST(GameManager, WithoutALoadedRecordGoldOnlyAnnouncesItself)
{
    ManagerWorld m(false);
    m.game->AddGold(50);
    EXPECT_EQ(m.goldChangeCount, 1);
    EXPECT_FALSE(m.save->HasRecord());
    EXPECT_FALSE(m.game->TrySpendGold(0));
    EXPECT_FALSE(m.game->IsHaveEnoughGold(0));
    EXPECT_FALSE(m.save->HasRecord());
}

// The cost is 30 times the current level and each level adds 0.3 to the speed. From 200 gold the
// upgrades leave 170, 110 and 20, and the speed goes 3.7, 4.0, 4.3.
TEST(GameManager, SpeedUpgradesCostMoreEachLevelAndRaiseTheTopSpeed)
{
    ManagerWorld m;
    // Goes straight to the save manager, which does not raise OnGoldChange; the count of 3 below
    // is therefore one for each paid upgrade.
    m.save->AddGold(100);
    EXPECT_EQ(m.game->GetSpeedUpgradeCost(), 30);
    EXPECT_FLOAT_EQ(m.game->GetTrainSpeed(), 3.7f);
    m.game->UpgradeSpeed();
    EXPECT_EQ(m.save->CurrentGold(), 170);
    EXPECT_EQ(m.game->GetSpeedUpgradeCost(), 60);
    EXPECT_FLOAT_EQ(m.game->GetTrainSpeed(), 4.0f);
    m.game->UpgradeSpeed();
    EXPECT_EQ(m.save->CurrentGold(), 110);
    EXPECT_FLOAT_EQ(m.game->GetTrainSpeed(), 4.3f);
    // The third costs 90; the fourth, at 120, is more than the 20 left and changes nothing.
    m.game->UpgradeSpeed();
    EXPECT_EQ(m.save->CurrentGold(), 20);
    m.game->UpgradeSpeed();
    EXPECT_EQ(m.save->CurrentGold(), 20);
    EXPECT_EQ(m.save->CurrentSpeedUpgradeLevel(), 4);
    // Each event carries the level just reached, not the one left. The refused fourth upgrade
    // queues none.
    EXPECT_EQ(ManagerWorld::QueuedLevels("Speed_LevelUp"), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(m.goldChangeCount, 3);

    m.Activate(AdBonusType::SpeedBoost, 120.0f, 2.0f);
    // Level 4 is three steps above the start, so 3.7 + 0.9 = 4.6. The boost multiplies the
    // upgraded speed, giving 9.2.
    EXPECT_FLOAT_EQ(m.game->GetTrainSpeed(), 2.0f * (3.7f + 3.0f * 0.3f));
}

TEST(GameManager, ACapacityUpgradeSetsTheLevelsBaseCapacityPlusFiftyPerLevel)
{
    ManagerWorld m;
    ASSERT_EQ(m.save->CurrentLevel(), 2);
    EXPECT_EQ(m.game->GetCapacityUpgradeCost(), 30);
    m.game->UpgradeCapacity();
    EXPECT_EQ(m.save->CurrentCapacityUpgradeLevel(), 2);
    // The new size is written to the saved resource stack at once, so the record and the upgrade
    // level agree as soon as the call returns.
    EXPECT_EQ(m.save->ResourcesStack()->MaxStackSize, 250);
    EXPECT_EQ(m.save->CurrentGold(), 70);
    EXPECT_EQ(ManagerWorld::QueuedLevels("Capacity_LevelUp"), (std::vector<int>{2}));
    EXPECT_EQ(m.game->GetCapacityUpgradeCost(), 60);
}

// After 90 of 120 s, 30 s are left; the second bonus adds its 120 s to both the time left (150)
// and the total duration (240). The object in the table stays the same, so the extension is not
// announced again.
TEST(GameManager, TheSameTimedBonusTakenTwiceExtendsTheOneInForce)
{
    ManagerWorld m;
    int announced = 0;
    engine::Subscription join =
        m.game->OnActiveBonusesChanged.Join([&](const std::shared_ptr<AdBonus>&) { ++announced; });
    const std::shared_ptr<AdBonus> first = m.Activate(AdBonusType::SpeedBoost, 120.0f, 2.0f);
    m.world.StepSeconds(90.0f, 0.1f);
    m.Activate(AdBonusType::SpeedBoost, 120.0f, 5.0f);
    ASSERT_EQ(m.game->ActiveBonuses().size(), 1u);
    EXPECT_EQ(m.game->ActiveBonuses().at(AdBonusType::SpeedBoost), first);
    // The time is summed from many 0.1 s frames, hence the tolerance instead of an exact match.
    EXPECT_NEAR(first->CurrentBonusTime(), 150.0f, 0.2f);
    EXPECT_FLOAT_EQ(first->BonusDuration(), 240.0f);
    EXPECT_EQ(announced, 1);
    // The entry keeps its own value.
    EXPECT_FLOAT_EQ(m.game->GetTrainSpeed(), 7.4f);
}

TEST(GameManager, ABonusThatRunsOutLeavesTheTableAndItsMultiplierReturnsToOne)
{
    ManagerWorld m;
    const std::shared_ptr<AdBonus> strength = m.Activate(AdBonusType::StrengthBoost, 60.0f, 2.0f);
    m.Activate(AdBonusType::TripleIncome, 120.0f, 3.0f);
    int ended = 0;
    engine::Subscription join = strength->Ended.Join([&](AdBonusType) { ++ended; });
    EXPECT_FLOAT_EQ(m.game->GetStrengthBoostValue(), 2.0f);
    // Stops half a second short of the 60 s; the next step passes the end by half a second. The
    // income bonus, with twice the duration, must survive that.
    m.world.StepSeconds(59.5f, 0.25f);
    EXPECT_FLOAT_EQ(m.game->GetStrengthBoostValue(), 2.0f);
    m.world.StepSeconds(1.0f, 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(m.game->GetStrengthBoostValue(), 1.0f);
    ASSERT_EQ(m.game->ActiveBonuses().size(), 1u);
    EXPECT_TRUE(m.game->ActiveBonuses().contains(AdBonusType::TripleIncome));
}

TEST(GameManager, InstantGoldPaysItsValueTimesTheIncomeBonus)
{
    ManagerWorld m;
    m.Activate(AdBonusType::TripleIncome, 120.0f, 3.0f);
    const std::shared_ptr<AdBonus> gold = AdBonus::Create(AdBonusType::InstantGold);
    ASSERT_FLOAT_EQ(gold->BonusValue(), 150.0f);
    gold->OnActivated();
    // The payout passes through the same income factor as other gold: 150 x 3 = 450, on top of the
    // 100 at the start.
    EXPECT_EQ(m.save->CurrentGold(), 100 + 450);
    // Instant bonuses never enter the table.
    EXPECT_EQ(m.game->ActiveBonuses().size(), 1u);
}

TEST(GameManager, TheLastBlockEndsTheLevelAndTheRecordMovesOn)
{
    struct Case
    {
        int level;
        int next;
    };
    // Covers each step of the level order, including the wrap from 3 back to 1.
    for (const Case c : {Case{1, 2}, Case{2, 3}, Case{3, 1}})
    {
        SCOPED_TRACE(c.level);
        ManagerWorld m;
        m.save->SetCurrentLevel(c.level);
        m.save->SetLevelResources(2);
        int destroyed = 0;
        engine::Subscription join = m.game->OnResourceDestroyed.Join([&] { ++destroyed; });
        m.game->DecreaseResourceOnDestroy();
        EXPECT_FALSE(m.game->IsSceneChangeStarted());
        m.game->DecreaseResourceOnDestroy();
        EXPECT_EQ(destroyed, 2);
        EXPECT_TRUE(m.game->IsSceneChangeStarted());
        // The event names the level that was finished, although the record already holds the next
        // one by the time this is read.
        EXPECT_EQ(ManagerWorld::QueuedLevels("Theme_Completed"), (std::vector<int>{c.level}));
        EXPECT_EQ(m.save->CurrentLevel(), c.next);
        EXPECT_EQ(m.save->CurrentSceneResource(), Velmora::GameConstants::LevelResourceMap.at(c.next));
        // Blocks finishing from now on count for nothing.
        m.game->DecreaseResourceOnDestroy();
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(m.save->CurrentSceneResource(), Velmora::GameConstants::LevelResourceMap.at(c.next));
    }
}

TEST(GameManager, GoldNeitherComesNorGoesOnceTheMoveToTheNextLevelHasBegun)
{
    ManagerWorld m;
    m.save->AddGold(400);
    m.save->SetLevelResources(1);
    m.game->DecreaseResourceOnDestroy();
    ASSERT_TRUE(m.game->IsSceneChangeStarted());
    ASSERT_EQ(m.save->CurrentGold(), Velmora::GameConstants::InitialGold);
    // Taken after the move, so that only notifications from the four refused calls below could
    // change the number.
    const int changes = m.goldChangeCount;
    m.game->AddGold(50);
    EXPECT_FALSE(m.game->TrySpendGold(10));
    m.game->UpgradeSpeed();
    m.game->UpgradeCapacity();
    EXPECT_EQ(m.save->CurrentGold(), Velmora::GameConstants::InitialGold);
    // The refused upgrades leave both levels at 1, so neither gold nor progress changes in the new
    // record.
    EXPECT_EQ(m.save->CurrentSpeedUpgradeLevel(), 1);
    EXPECT_EQ(m.save->CurrentCapacityUpgradeLevel(), 1);
    EXPECT_EQ(m.goldChangeCount, changes);
}

TEST(GameManager, TheNextLevelsFreshRecordIsWrittenAtOnce)
{
    ManagerWorld m;
    m.save->SetTutorialStep(4);
    // Of the values set here, the tutorial step must carry over to the next level while the gold
    // is replaced by the initial amount.
    m.save->AddGold(500);
    // Inside the ordinary writes' 10 s window, which only a forced write gets through.
    m.world.StepSeconds(1.0f);
    m.save->SetLevelResources(1);
    m.game->DecreaseResourceOnDestroy();
    // Comes after the move has begun, so these 70 must not show up in the stored gold.
    m.game->AddGold(70);
    Velmora::SaveDataManager::FinishWrites();
    // Reads back through a new handler, so the checks see what was stored and not the manager's
    // record in memory. Pending writes therefore have to be finished first.
    const std::optional<std::string> stored = Velmora::PreferenceSaveLoadHandler().Load();
    ASSERT_TRUE(stored.has_value());
    const auto read = Velmora::SaveDataSerializer::ReadSave(*stored);
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(read.record->CurrentLevel, 3);
    EXPECT_EQ(read.record->CurrentGold, Velmora::GameConstants::InitialGold);
    EXPECT_EQ(read.record->TutorialStep, 4);
    EXPECT_EQ(read.record->CurrentLevelResources, Velmora::GameConstants::LevelResourceMap.at(3));
}

TEST(GameManager, TheNextLevelKeyMovesOnOnceHoweverOftenItIsPressed)
{
    ManagerWorld m;
    testing_support::ScriptedInput input(m.world);
    ASSERT_EQ(m.save->CurrentLevel(), 2);
    input.PressKey(engine::KeyCode::H);
    m.world.Step(1);
    EXPECT_TRUE(m.game->IsSceneChangeStarted());
    EXPECT_EQ(m.save->CurrentLevel(), 3);
    // The key skips the level end's event.
    EXPECT_TRUE(ManagerWorld::QueuedLevels("Theme_Completed").empty());
    for (int press = 0; press < 3; ++press)
    {
        input.PressKey(engine::KeyCode::H);
        m.world.Step(1);
    }
    EXPECT_EQ(m.save->CurrentLevel(), 3);
}

// The level end has already moved the record from 2 to 3. If the key still worked, this one press
// would wrap it to 1.
TEST(GameManager, TheNextLevelKeyDoesNothingAfterTheLevelEnded)
{
    ManagerWorld m;
    testing_support::ScriptedInput input(m.world);
    m.save->SetLevelResources(1);
    m.game->DecreaseResourceOnDestroy();
    ASSERT_EQ(m.save->CurrentLevel(), 3);
    input.PressKey(engine::KeyCode::H);
    m.world.Step(1);
    EXPECT_EQ(m.save->CurrentLevel(), 3);
}
} // namespace
