/*
 * Plays a new game from the first tutorial step to a paid upgrade, with a scripted player acting
 * before each frame and the test reading the save data, panels and event log. RunUntil is the
 * engine of it all: it steps the world until a condition holds and notes every sale it sees on the
 * way. The test is one long chain, so each wait starts from the state the previous one left, and
 * ASSERT stops the run as soon as a stage is not reached.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/GameManager.h"
#include "game/grid/UpgradeHouse.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/TopPanel.h"
#include "game/interface/TutorialManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/WeightPanel.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "game/train/UnitWagon.h"
#include "tests/support/LevelSession.h"
#include "tests/support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using testing_support::LevelSession;
using testing_support::ScriptedPlayer;
using Velmora::SaveDataManager;
using Velmora::UIManager;

// The scripted player on a new game's level 2, run until each next thing happens.
struct WholeGame
{
    // Must stay declared before player: members are initialised in declaration order, and player
    // is built from this session's world.
    LevelSession session;
    // Acts only through the before-frame hook that the constructor sets, so it does nothing until
    // RunUntil steps the world.
    ScriptedPlayer player{session.World().World()};
    // Whether the train's input was locked at the moment each sale paid.
    std::vector<bool> lockedAtSale;
    // Starts at the gold of a new game, so the first frame is not mistaken for a gain.
    int lastGold = 100;

    WholeGame()
    {
        // The hook captures this, so a WholeGame has to stay at the address where it was built;
        // copying or moving one would leave the hook pointing at the old object.
        session.World().SetBeforeFrame([this](engine::World&, std::uint64_t) { player.BeforeFrame(); });
    }

    // Steps frames until the condition holds; false when it did not within the game seconds given.
    bool RunUntil(const std::function<bool()>& condition, float seconds)
    {
        // Game time is counted as 60 frames to the second: 30.0f allows 1800 steps, 1.0f allows
        // 60.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
        {
            // Checked before stepping, so a condition that already holds costs no frame and the
            // state is left as it was.
            if (condition())
            {
                return true;
            }
            session.World().Step();
            const int gold = Save().CurrentGold();
            // A sale shows as gold that rose during the frame while the load is empty afterwards.
            // Purchases lower the gold and so never count, but lastGold still follows them, which
            // lets the next gain be measured from the lower amount.
            if (gold > lastGold && !Save().ResourcesStack()->CurrentStackSize)
            {
                // Read after the step, so this is the lock as it stood at the end of the frame
                // that paid.
                lockedAtSale.push_back(Train()._stopInputs);
            }
            lastGold = gold;
        }
        // The last step may be the one that fulfils the condition, so it is checked once more
        // after the loop.
        return condition();
    }

    [[nodiscard]] static SaveDataManager& Save() { return LevelSession::Save(); }
    [[nodiscard]] Velmora::TrainController& Train()
    {
        // Looked up on each call; the scene must hold a train controller, as the result is
        // dereferenced directly.
        return *session->FindFirstObjectByType<Velmora::TrainController>();
    }
    [[nodiscard]] static std::string GoldText() { return UIManager::Instance()->TopPanel()->_goldText->text; }
    [[nodiscard]] static Velmora::BottomPanel& Bottom() { return *UIManager::Instance()->BottomPanel(); }
    [[nodiscard]] static std::string LoadText() { return UIManager::Instance()->WeightPanel()->_weightText->text; }
    [[nodiscard]] std::vector<std::string> TutorialEvents() const
    {
        std::vector<std::string> found;
        for (const std::string& name : session.Events())
        {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            if (name.rfind("Tutorial_", 0) == 0)
            {
                found.push_back(name);
            }
        }
        return found;
    }
    [[nodiscard]] int TopWagonLevel()
    {
        // Stays 0 for a train without wagons.
        int top = 0;
        for (const Velmora::UnitWagon* unit : Train().GetUnitWagons())
        {
            top = std::max(top, unit->GetLevel());
        }
        return top;
    }
};

TEST(WholeGame, ANewGameLeadsThroughTheTutorialIntoMiningMergingSellingAndUpgrading)
{
    WholeGame game;
    SaveDataManager& save = WholeGame::Save();
    Velmora::UpgradeHouse* shop = game.session->FindFirstObjectByType<Velmora::UpgradeHouse>();
    ASSERT_NE(shop, nullptr);

    // A new game: step 0, the fresh record on the panels.
    EXPECT_EQ(game.TutorialEvents(), (std::vector<std::string>{"Tutorial_Start"}));
    EXPECT_EQ(save.CurrentTutorialStep(), 0);
    EXPECT_EQ(save.CurrentGold(), 100);
    EXPECT_EQ(WholeGame::GoldText(), "100");
    EXPECT_EQ(WholeGame::Bottom()._speedLevelText->text, "lvl 1");
    EXPECT_EQ(WholeGame::Bottom()._speedCostText->text, "30");
    EXPECT_EQ(save.UnitWagonCount(), 1);

    // Holding the screen drives; the locomotive reaches the wagon shop: step 1 locks the train and the shop pulses.
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentTutorialStep() == 1; }, 30.0f));
    EXPECT_EQ(game.TutorialEvents(), (std::vector<std::string>{"Tutorial_Start", "Tutorial_Move"}));
    // The event has its own wait, so it may come up to 60 frames after the step number changes.
    ASSERT_TRUE(game.RunUntil([&] { return game.session.CountEvent("Tutorial_Buy") == 1; }, 1.0f));
    EXPECT_EQ(Velmora::TutorialManager::Instance()->_text->text, "Stay in the wagon shop to buy new wagons");
    EXPECT_TRUE(game.Train()._stopInputs);
    // The pulse has to be caught while step 1 lasts; once step 2 begins the scale is expected back
    // at 1.
    ASSERT_TRUE(game.RunUntil([&] { return shop->GetTransform().LocalScale().x > 1.05f; }, 1.0f));
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentTutorialStep() == 2; }, 3.0f));
    EXPECT_FLOAT_EQ(shop->GetTransform().LocalScale().x, 1.0f);

    // The new game's 100 gold buys the 25 and the 50 wagon; the first merges with the train's own wagon.
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentBoughtWagonCount() == 3; }, 20.0f));
    // 100 - 25 - 50 = 25, which also shows that nothing was earned or spent elsewhere so far.
    EXPECT_EQ(save.CurrentGold(), 25);
    EXPECT_EQ(game.session.CountEvent("Wagon_LevelUp"), 1);
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentTutorialStep() == 3; }, 5.0f));
    EXPECT_EQ(WholeGame::GoldText(), "25");
    EXPECT_EQ(game.TopWagonLevel(), 2);

    // Back at the sell house: step 3 stops the train, the load is sold while the input stays locked.
    ASSERT_TRUE(game.RunUntil([&] { return game.session.CountEvent("Tutorial_Sell") == 1; }, 90.0f));
    EXPECT_TRUE(game.Train()._stopInputs);
    EXPECT_EQ(Velmora::TutorialManager::Instance()->_text->text, "Stop at the sell house to sell your load");
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentTutorialStep() == 4; }, 5.0f));
    // Exactly one sale so far, and the size is asserted first because front() on an empty vector
    // is undefined.
    ASSERT_EQ(game.lockedAtSale.size(), 1u);
    EXPECT_TRUE(game.lockedAtSale.front());
    // The amount earned depends on the load, so it is kept here and the later checks are relative
    // to it.
    const int goldAfterSale = save.CurrentGold();
    EXPECT_GT(goldAfterSale, 25);
    EXPECT_EQ(WholeGame::GoldText(), std::to_string(goldAfterSale));
    // Only the empty load in front of the slash is fixed; the capacity behind it is left open and
    // printed on failure.
    EXPECT_EQ(game.LoadText().rfind("0 / ", 0), 0u) << game.LoadText();
    EXPECT_EQ(Velmora::TutorialManager::Instance()->_text->text, "Tap the speed button to upgrade your train");

    // The speed button pays for the upgrade and ends the tutorial.
    ASSERT_TRUE(game.RunUntil([&] { return save.IsTutorialFinished(); }, 2.0f));
    EXPECT_EQ(save.CurrentTutorialStep(), 5);
    EXPECT_EQ(save.CurrentSpeedUpgradeLevel(), 2);
    // 30 is the price the speed button showed at the start of the game.
    EXPECT_EQ(save.CurrentGold(), goldAfterSale - 30);
    EXPECT_EQ(WholeGame::Bottom()._speedLevelText->text, "lvl 2");
    EXPECT_EQ(WholeGame::Bottom()._speedCostText->text, "60");
    EXPECT_EQ(game.TutorialEvents(),
              (std::vector<std::string>{"Tutorial_Start", "Tutorial_Move", "Tutorial_Buy", "Tutorial_Sell",
                                        "Tutorial_Speed", "Tutorial_Complete"}));
    EXPECT_FALSE(game.Train()._stopInputs);
    EXPECT_FALSE(Velmora::TutorialManager::Instance()->GetGameObject().ActiveSelf());

    // Then the game itself: blocks mined out, a merge to a new level, another sale, an upgrade paid for.
    const int resources = save.CurrentSceneResource();
    ASSERT_TRUE(game.RunUntil([&] { return save.CurrentSceneResource() < resources; }, 120.0f));
    ASSERT_TRUE(game.RunUntil([&] { return game.TopWagonLevel() >= 3; }, 240.0f));
    EXPECT_GE(save.UnlockedWagonLevel(), 3);
    EXPECT_GE(game.session.CountEvent("Wagon_LevelUp"), 2);
    // The tutorial's sale is already in the list, so a size of 2 means at least one sale after it.
    ASSERT_TRUE(game.RunUntil([&] { return game.lockedAtSale.size() >= 2; }, 240.0f));
    EXPECT_FALSE(game.lockedAtSale.back());
    EXPECT_EQ(WholeGame::GoldText(), std::to_string(save.CurrentGold()));
    // The player may buy either upgrade, so both kinds are summed. Events and levels are noted at
    // the same moment, and the wait ends on the first frame with a higher level, which is why
    // exactly one more event is expected.
    const int upgradesBefore = game.session.CountEvent("Speed_LevelUp") + game.session.CountEvent("Capacity_LevelUp");
    const int levelsBefore = save.CurrentSpeedUpgradeLevel() + save.CurrentCapacityUpgradeLevel();
    ASSERT_TRUE(game.RunUntil(
        [&] { return save.CurrentSpeedUpgradeLevel() + save.CurrentCapacityUpgradeLevel() > levelsBefore; }, 240.0f));
    EXPECT_EQ(game.session.CountEvent("Speed_LevelUp") + game.session.CountEvent("Capacity_LevelUp"),
              upgradesBefore + 1);
    EXPECT_EQ(WholeGame::Bottom()._speedLevelText->text, "lvl " + std::to_string(save.CurrentSpeedUpgradeLevel()));
    EXPECT_EQ(WholeGame::Bottom()._capacityLevelText->text,
              "lvl " + std::to_string(save.CurrentCapacityUpgradeLevel()));
    EXPECT_EQ(WholeGame::GoldText(), std::to_string(save.CurrentGold()));
    // Covers the whole run from the start of the session, not just the last stage.
    EXPECT_EQ(game.session.World().Log().CountAt(engine::LogLevel::Error), 0);
}
} // namespace
