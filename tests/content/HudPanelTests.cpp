/*
 * Checks the level's panels against the save record: gold, upgrade levels, prices, button states
 * and the small scale animations. A session is opened on a prepared record, the world is stepped,
 * and gold or labels are then changed through the game manager, by taps or by direct calls to a
 * panel. Animation tests sample the scale at chosen moments, so their step lengths belong to the
 * expected values. The panels are reached through the UI manager, which needs a loaded level.
 */
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/GameManager.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/TopPanel.h"
#include "game/interface/UIManager.h"
#include "game/interface/WeightPanel.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/LevelSession.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using testing_support::LevelSession;
using Velmora::BottomPanel;
using Velmora::GameManager;
using Velmora::SaveDataManager;
using Velmora::UIManager;

// A record with the tutorial done, the gold and the upgrade levels given.
LevelSession::Prepare Finished(int gold, int speedLevel = 1, int capacityLevel = 1)
{
    // The returned function captures its arguments by value, so it stays valid after this call has
    // returned and can be run later by the session.
    return [=](SaveDataManager& save) {
        save.OnTutorialFinished();
        // Adding the difference sets the balance to an exact amount whatever the record held: from
        // 100, a wanted 60 adds -40.
        save.AddGold(gold - save.CurrentGold());
        // Counting starts at 1 because a new record is already at level 1; level 3 therefore takes
        // two upgrades.
        for (int level = 1; level < speedLevel; ++level)
        {
            save.OnSpeedUpgraded();
        }
        for (int level = 1; level < capacityLevel; ++level)
        {
            save.OnCapacityUpgraded();
        }
    };
}

// Looks the panel up on each call, so the result belongs to the session that is open now. A level
// must be loaded, since the pointers are dereferenced unchecked.
BottomPanel& Bottom()
{
    return *UIManager::Instance()->BottomPanel();
}

// Reads x alone, which stands for the whole scale as long as the animations scale evenly.
float ScaleOf(const engine::Component& component)
{
    return component.GetTransform().LocalScale().x;
}

// The prices follow the levels at 30 gold a level: level 2 costs 60 and level 3 costs 90.
TEST(HudPanels, ALevelOpensWithTheRecordsGoldLevelsAndPrices)
{
    LevelSession session(2, Finished(100, 2, 3));
    session.World().Step(2);
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(ui->TopPanel()->_goldText->text, "100");
    EXPECT_EQ(Bottom()._speedLevelText->text, "lvl 2");
    EXPECT_EQ(Bottom()._speedCostText->text, "60");
    EXPECT_EQ(Bottom()._capacityLevelText->text, "lvl 3");
    EXPECT_EQ(Bottom()._capacityCostText->text, "90");
    EXPECT_FALSE(Bottom()._bannerAdArea->GetGameObject().ActiveSelf());
}

TEST(HudPanels, OnceTheTutorialIsDoneEachUpgradeButtonIsPressableExactlyWhenItsPriceCanBePaid)
{
    struct Case
    {
        int gold;
        int speedLevel;
        int capacityLevel;
        bool speedOn;
        bool capacityOn;
    };
    // The cases sit on the edges of the price, 30 times the level. 60 gold pays for speed level 2
    // exactly but not for capacity level 3 at 90; 29 and 89 fall one short, while 30 and 90 just
    // suffice.
    for (const Case& c : {Case{60, 2, 3, true, false}, Case{29, 1, 1, false, false}, Case{30, 1, 1, true, true},
                          Case{89, 3, 3, false, false}, Case{90, 3, 3, true, true}})
    {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, levels " + std::to_string(c.speedLevel) + "/" +
                     std::to_string(c.capacityLevel));
        LevelSession session(2, Finished(c.gold, c.speedLevel, c.capacityLevel));
        session.World().Step();
        EXPECT_EQ(Bottom()._speedButton->Interactable(), c.speedOn);
        EXPECT_EQ(Bottom()._capacityButton->Interactable(), c.capacityOn);
    }

    // Every gold change re-evaluates both buttons.
    LevelSession session(2, Finished(60, 2, 3));
    session.World().Step();
    // 60 + 30 = 90, exactly the capacity price at level 3.
    GameManager::Instance()->AddGold(30);
    EXPECT_TRUE(Bottom()._capacityButton->Interactable());
    ASSERT_TRUE(GameManager::Instance()->TrySpendGold(40));
    // The balance is 50 after the purchase, below both 60 and 90. Adding zero runs the gold change
    // path once more without altering that amount.
    GameManager::Instance()->AddGold(0);
    EXPECT_FALSE(Bottom()._speedButton->Interactable());
    EXPECT_FALSE(Bottom()._capacityButton->Interactable());
}

TEST(HudPanels, DuringTheTutorialAGoldChangeLeavesTheButtonsAsTheStepSetThem)
{
    // Without a prepare function the record is that of a new game, with the tutorial still open
    // and 100 gold.
    LevelSession session;
    session.World().Step();
    ASSERT_FALSE(SaveDataManager::Instance()->IsTutorialFinished());
    GameManager::Instance()->AddGold(500);
    // Even a direct request to refresh must not enable the buttons while the tutorial is
    // unfinished, though 600 gold would pay for either upgrade.
    Bottom().UpdateButtonInteractivity();
    EXPECT_FALSE(Bottom()._speedButton->Interactable());
    EXPECT_FALSE(Bottom()._capacityButton->Interactable());
    EXPECT_EQ(UIManager::Instance()->TopPanel()->_goldText->text, "600");
}

TEST(HudPanels, PressingAnUpgradeButtonPaysForItAndTheLabelsFollow)
{
    LevelSession session(2, Finished(100));
    session.World().Step();
    // The level 1 price of 30 is taken, leaving 70, and the next price shown is that of level 2.
    session.Tap(*Bottom()._speedButton);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentGold(), 70);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentSpeedUpgradeLevel(), 2);
    EXPECT_EQ(UIManager::Instance()->TopPanel()->_goldText->text, "70");
    EXPECT_EQ(Bottom()._speedLevelText->text, "lvl 2");
    EXPECT_EQ(Bottom()._speedCostText->text, "60");

    session.Tap(*Bottom()._capacityButton);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentGold(), 40);
    EXPECT_EQ(Bottom()._capacityLevelText->text, "lvl 2");
    EXPECT_EQ(Bottom()._capacityCostText->text, "60");
    // 40 gold is left and both upgrades now cost 60, so buying one has also closed the other.
    EXPECT_FALSE(Bottom()._speedButton->Interactable());
    EXPECT_FALSE(Bottom()._capacityButton->Interactable());

    // A button that cannot be paid for takes no tap.
    session.Tap(*Bottom()._speedButton);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentGold(), 40);
    EXPECT_EQ(SaveDataManager::Instance()->CurrentSpeedUpgradeLevel(), 2);
}

TEST(HudPanels, ASecondPunchRestartsFromTheCurrentScaleAndBothEndAtTheRestScale)
{
    LevelSession session(2, Finished(100));
    session.World().StepSeconds(0.5f);
    engine::Button& speed = *Bottom()._speedButton;
    // The panel's own stored scale is the reference, so the test does not depend on the buttons
    // resting at 1.
    const float rest = Bottom().InitialScale().x;
    EXPECT_FLOAT_EQ(ScaleOf(speed), rest);

    // Updating the label also starts the punch: the button dips below 95% of its rest scale,
    // swings above it and then settles.
    Bottom().UpdateSpeedLevelText();
    session.World().StepSeconds(0.1f);
    EXPECT_LT(ScaleOf(speed), rest * 0.95f);
    session.World().StepSeconds(0.08f);
    EXPECT_GT(ScaleOf(speed), rest);
    // The second punch kills the first: the button shrinks again from where it stood.
    Bottom().UpdateSpeedLevelText();
    session.World().StepSeconds(0.1f);
    EXPECT_LT(ScaleOf(speed), rest * 0.95f);
    session.World().StepSeconds(0.4f);
    // The second punch began while the button stood above its rest scale. Had it taken that
    // moment's scale as its end, the button would stay too large here.
    EXPECT_FLOAT_EQ(ScaleOf(speed), rest);

    // The capacity button comes back to the same rest scale.
    Bottom().UpdateCapacityLevelText();
    session.World().StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(ScaleOf(*Bottom()._capacityButton), rest);
}

TEST(HudPanels, TheGoldCounterGrowsAndSettlesOnEachGoldChange)
{
    LevelSession session(2, Finished(100));
    session.World().StepSeconds(0.5f);
    engine::Text& gold = *UIManager::Instance()->TopPanel()->_goldText;
    GameManager::Instance()->AddGold(25);
    EXPECT_EQ(gold.text, "125");
    // Sampled near the peak of the growth; by 0.24 s after the change the label is back at 1.
    session.World().StepSeconds(0.09f);
    EXPECT_GT(ScaleOf(gold), 1.1f);
    session.World().StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(ScaleOf(gold), 1.0f);
}

TEST(HudPanels, TheLoadPanelPulsesRedAtMaxAndSettlesWhenTheLoadDrops)
{
    LevelSession session(2, Finished(100));
    // After the train's restore, which shows the empty load.
    session.World().StepSeconds(1.0f);
    Velmora::WeightPanel& panel = *UIManager::Instance()->WeightPanel();
    engine::Image& background = *panel._backGround;
    engine::Text& text = *panel._weightText;

    panel.SetText(60, 200, false);
    EXPECT_EQ(text.text, "60 / 200");
    // 60 / 200 = 0.3.
    EXPECT_FLOAT_EQ(panel._weightSlider->Value(), 0.3f);

    panel.SetText(200, 200, true);
    EXPECT_EQ(text.text, "MAX");
    EXPECT_FLOAT_EQ(background.color.r, 1.0f);
    EXPECT_FLOAT_EQ(background.color.g, 0.0f);
    EXPECT_FLOAT_EQ(background.color.a, 0.5f);
    // A full call changes the text and colour but leaves the slider alone, so it still shows the
    // 0.3 of the earlier call.
    EXPECT_FLOAT_EQ(panel._weightSlider->Value(), 0.3f);
    session.World().StepSeconds(0.45f);
    EXPECT_GT(ScaleOf(background), 1.15f);
    EXPECT_GT(ScaleOf(text), 1.05f);
    // A repeated full call keeps one pulse of each, still running.
    panel.SetText(200, 200, true);
    session.World().StepSeconds(1.0f);
    EXPECT_TRUE(panel.IsPulsing());

    panel.SetText(150, 200, false);
    EXPECT_EQ(text.text, "150 / 200");
    EXPECT_FLOAT_EQ(panel._weightSlider->Value(), 0.75f);
    // The pulse stops and the resting colour returns within the call itself, whereas the scales
    // need some frames to run back to 1, hence the wait before they are checked.
    EXPECT_FALSE(panel.IsPulsing());
    EXPECT_FLOAT_EQ(background.color.r, 65.0f / 255.0f);
    EXPECT_FLOAT_EQ(background.color.a, 250.0f / 255.0f);
    session.World().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(background), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(text), 1.0f);

    // The capacity punch ends where the panel rests.
    const float rest = ScaleOf(panel);
    panel.UpgradeAnimation();
    session.World().StepSeconds(0.1f);
    EXPECT_LT(ScaleOf(panel), rest);
    session.World().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(panel), rest);
}
} // namespace
