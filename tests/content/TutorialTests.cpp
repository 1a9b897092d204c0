/*
 * Walks the tutorial from its first hint to its end and checks the saved step, the texts, the
 * input locks and the reported events. The tests stand in for the houses: they call IncreaseStep
 * and ShowStep themselves, in the order the shop and the sell house would, and step time between
 * the calls. The saved step and the step on screen are separate, and some steps advance the saved
 * one only after a delay. That is why many checks come in pairs, just before and just after the
 * moment of change.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/economy/GameManager.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/TutorialManager.h"
#include "game/interface/UIManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "tests/support/LevelSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing_support::LevelSession;
using Velmora::SaveDataManager;
using Velmora::TutorialManager;
using Velmora::UIManager;

// Fetches the current scene's manager on each call, so it stays valid across a reload, whereas a
// reference kept from before would not. It must not be called when no manager exists.
TutorialManager& Tutorial()
{
    return *TutorialManager::Instance();
}

engine::Vector2 ScreenPointOf(const engine::Component& element)
{
    // The layout is brought up to date first; otherwise the position could date from before the
    // last change. The canvas position is then used directly as a screen point.
    element.GetWorld().UI().RefreshLayout();
    const engine::Vector3 p = element.GetTransform().Position();
    return {p.x, p.y};
}

std::vector<std::string> TutorialEvents(const LevelSession& session)
{
    std::vector<std::string> found;
    for (const std::string& name : session.Events())
    {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "Tutorial_Buy" gives 0, while a name with the prefix further in gives npos.
        if (name.rfind("Tutorial_", 0) == 0)
        {
            found.push_back(name);
        }
    }
    return found;
}

engine::Button& SpeedButton()
{
    return *UIManager::Instance()->BottomPanel()->_speedButton;
}
engine::Button& CapacityButton()
{
    return *UIManager::Instance()->BottomPanel()->_capacityButton;
}

Velmora::TrainController& Train()
{
    // Goes through the tutorial's own reference, so the tests look at the same train that the
    // tutorial locks.
    return *Tutorial()._trainController;
}

// The wagon shop's calls when the locomotive stays inside it with the saved step 0.
void ShopFirstVisit(LevelSession& session)
{
    // The saved step goes from 0 to 1 here, so the ShowStep call below shows step 1.
    Tutorial().IncreaseStep();
    session.World().StepSeconds(0.3f);
    Tutorial().ShowStep(LevelSession::Save().CurrentTutorialStep());
}

// Steps 1 and 2 as the shop drives them, up to the saved step 3.
void ThroughTheShop(LevelSession& session)
{
    ShopFirstVisit(session);
    // Just past the 2.5 s after which step 1 moves the saved step to 2. With a shorter wait, the
    // IncreaseStep below would start from 1 and not reach 3.
    session.World().StepSeconds(2.6f);
    Tutorial().ShowStep(2);
    Tutorial().IncreaseStep();
}

TEST(Tutorial, ANewGameStartsAtStepZeroWithTheHandAtTheScreenCentre)
{
    LevelSession session;
    // Read before any explicit step: the start event must already be reported when the session is
    // ready.
    EXPECT_EQ(TutorialEvents(session), (std::vector<std::string>{"Tutorial_Start"}));
    TutorialManager& tutorial = Tutorial();
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_TRUE(tutorial._canvas->Enabled());
    EXPECT_EQ(tutorial._text->text, "Hold your finger on the screen to drive");
    EXPECT_TRUE(tutorial._hand->GetGameObject().ActiveSelf());
    const engine::Vector2 hand = ScreenPointOf(*tutorial._hand);
    EXPECT_NEAR(hand.x, 540.0f, 1.0f);
    EXPECT_NEAR(hand.y, 960.0f, 1.0f);
    EXPECT_FALSE(tutorial._backgroundBlocker->ActiveSelf());
    EXPECT_FALSE(SpeedButton().Interactable());
    EXPECT_FALSE(CapacityButton().Interactable());
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 0);
    // Valid steps are therefore 0 to 4, and a saved step of 5 means that the list is done.
    EXPECT_EQ(tutorial._steps.size(), 5u);

    // The hand does not catch the touch that drives.
    session->UI().RefreshLayout();
    EXPECT_EQ(session->UI().Raycast({540.0f, 960.0f}), nullptr);
}

TEST(Tutorial, TheShopsFirstVisitLocksTheTrainPulsesTheShopAndAdvancesTheSavedStepLater)
{
    LevelSession session;
    session.World().StepSeconds(1.0f);
    // Spelled out instead of calling ShopFirstVisit, so that the saved step can be checked between
    // the two calls.
    Tutorial().IncreaseStep();
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 1);
    session.World().StepSeconds(0.3f);
    Tutorial().ShowStep(LevelSession::Save().CurrentTutorialStep());

    EXPECT_EQ(TutorialEvents(session), (std::vector<std::string>{"Tutorial_Start", "Tutorial_Buy"}));
    EXPECT_EQ(Tutorial()._text->text, "Stay in the wagon shop to buy new wagons");
    EXPECT_TRUE(Train()._stopInputs);
    EXPECT_FALSE(Tutorial()._hand->GetGameObject().ActiveSelf());
    // The blocker takes the touches meant to drive; the panels above it still take theirs.
    ASSERT_TRUE(Tutorial()._backgroundBlocker->ActiveSelf());
    session->UI().RefreshLayout();
    const engine::Graphic* atCentre = session->UI().Raycast({540.0f, 960.0f});
    ASSERT_NE(atCentre, nullptr);
    // The raycast returns a graphic, so its owning object is what gets compared with the blocker.
    EXPECT_EQ(&atCentre->GetGameObject(), Tutorial()._backgroundBlocker.Get());
    const engine::Graphic* atSpeed = session->UI().Raycast(session.ScreenCentreOf(SpeedButton()));
    ASSERT_NE(atSpeed, nullptr);
    // The touch may land on a child graphic such as a label, so the button is looked for up the
    // hierarchy.
    EXPECT_EQ(atSpeed->GetGameObject().GetComponentInParent<engine::Button>(), &SpeedButton());

    Velmora::UpgradeHouse* shop = session->FindFirstObjectByType<Velmora::UpgradeHouse>();
    ASSERT_NE(shop, nullptr);
    session.World().StepSeconds(0.6f);
    // Caught in mid-pulse: the scale only has to differ from its resting value of 1.
    EXPECT_NE(shop->GetTransform().LocalScale().x, 1.0f);
    // 2.5 s of real time into the step: the pulse ends and the saved step is 2, with step 1 still shown.
    session.World().StepSeconds(1.6f);
    // 0.6 + 1.6 = 2.2 s into the step, still short of 2.5 s. The next 0.4 s carry it to 2.6 s, so
    // the two checks enclose the change.
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 1);
    session.World().StepSeconds(0.4f);
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 2);
    EXPECT_FLOAT_EQ(shop->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Tutorial()._text->text, "Stay in the wagon shop to buy new wagons");
    EXPECT_TRUE(Tutorial()._backgroundBlocker->ActiveSelf());
}

TEST(Tutorial, TheSellStepAllowsTheSaleThenPointsAtTheSpeedButton)
{
    LevelSession session;
    session.World().StepSeconds(1.0f);
    ThroughTheShop(session);
    ASSERT_EQ(LevelSession::Save().CurrentTutorialStep(), 3);
    Velmora::SellHouse* house = session->FindFirstObjectByType<Velmora::SellHouse>();
    ASSERT_NE(house, nullptr);

    Tutorial().ShowStep(LevelSession::Save().CurrentTutorialStep());
    EXPECT_EQ(TutorialEvents(session).back(), "Tutorial_Sell");
    EXPECT_EQ(Tutorial()._text->text, "Stop at the sell house to sell your load");
    EXPECT_TRUE(Train()._stopInputs);
    // The sale stays closed at first. The checks at 1.4 s and 1.6 s enclose the moment when it
    // opens.
    EXPECT_FALSE(house->_tutorialReadyForSell);
    session.World().StepSeconds(1.4f);
    EXPECT_FALSE(house->_tutorialReadyForSell);
    session.World().StepSeconds(0.2f);
    EXPECT_TRUE(house->_tutorialReadyForSell);
    // 1.4 + 0.2 + 2.8 = 4.4 s, when step 3 must still hold. The last 0.2 s reach 4.6 s, and by
    // then step 4 has started without a further call from the test.
    session.World().StepSeconds(2.8f);
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 3);
    session.World().StepSeconds(0.2f);

    // Step 4: the hand over the speed button, above the panels, and only that button pressable.
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 4);
    EXPECT_EQ(Tutorial()._text->text, "Tap the speed button to upgrade your train");
    EXPECT_FLOAT_EQ(house->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Train()._stopInputs);
    EXPECT_TRUE(SpeedButton().Interactable());
    EXPECT_FALSE(CapacityButton().Interactable());
    EXPECT_TRUE(Tutorial()._hand->GetGameObject().ActiveSelf());
    EXPECT_EQ(Tutorial()._hand->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder, 3);
    const engine::Vector2 hand = ScreenPointOf(*Tutorial()._hand);
    const engine::Vector2 button = session.ScreenCentreOf(SpeedButton());
    EXPECT_NEAR(hand.x, button.x, 1.0f);
    EXPECT_NEAR(hand.y, button.y, 1.0f);
    // Step 4 is on screen but adds no event yet: Tutorial_Speed is reported when the button is
    // pressed.
    EXPECT_EQ(TutorialEvents(session), (std::vector<std::string>{"Tutorial_Start", "Tutorial_Buy", "Tutorial_Sell"}));
}

// Pressing the speed button in the last step ends the tutorial whether or not the upgrade could be paid.
TEST(Tutorial, TheSpeedButtonEndsTheTutorialWithOrWithoutThePrice)
{
    struct Case
    {
        int goldSpent;
        int speedLevel;
        int goldAfter;
    };
    // Both cases start from 100 gold, and the first speed upgrade costs 30. Spending nothing
    // leaves 100 - 30 = 70 at level 2; spending 90 leaves 10, too little, so both gold and level
    // stay put.
    for (const Case& c : {Case{0, 2, 70}, Case{90, 1, 10}})
    {
        SCOPED_TRACE("spent " + std::to_string(c.goldSpent));
        LevelSession session;
        session.World().StepSeconds(1.0f);
        ThroughTheShop(session);
        Tutorial().ShowStep(3);
        // Long enough for the sell step to run out and step 4 to begin by itself.
        session.World().StepSeconds(4.6f);
        ASSERT_EQ(LevelSession::Save().CurrentTutorialStep(), 4);
        ASSERT_TRUE(Velmora::GameManager::Instance()->TrySpendGold(c.goldSpent));
        const engine::Ref<TutorialManager> tutorial = TutorialManager::Instance();

        session.Tap(SpeedButton());
        SaveDataManager& save = LevelSession::Save();
        EXPECT_EQ(save.CurrentSpeedUpgradeLevel(), c.speedLevel);
        EXPECT_EQ(save.CurrentGold(), c.goldAfter);
        EXPECT_TRUE(save.IsTutorialFinished());
        EXPECT_EQ(save.CurrentTutorialStep(), 5);
        const std::vector<std::string> events = TutorialEvents(session);
        // Needed before the index below, since size() - 2 on a shorter list would wrap round to a
        // huge index.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], "Tutorial_Speed");
        EXPECT_EQ(events.back(), "Tutorial_Complete");
        EXPECT_FALSE(Train()._stopInputs);
        EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
        EXPECT_FALSE(tutorial->_backgroundBlocker->ActiveSelf());
        EXPECT_EQ(tutorial->_hand->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder, 1);
        // From now on the buttons follow the gold.
        const bool canPay = save.CurrentGold() >= save.CurrentSpeedUpgradeLevel() * 30;
        EXPECT_EQ(SpeedButton().Interactable(), canPay);
        EXPECT_EQ(CapacityButton().Interactable(), save.CurrentGold() >= 30);

        // The extra listener is gone: another press is only an upgrade.
        Velmora::GameManager::Instance()->AddGold(500);
        session.Tap(SpeedButton());
        EXPECT_EQ(session.CountEvent("Tutorial_Speed"), 1);
        EXPECT_EQ(save.CurrentTutorialStep(), 5);
    }
}

TEST(Tutorial, AReloadDuringTheSellStepStartsTheTutorialAgain)
{
    LevelSession session;
    session.World().StepSeconds(1.0f);
    ThroughTheShop(session);
    Tutorial().ShowStep(3);
    // Stops while the step's delayed actions, due at about 1.5 s and 4.5 s, are still pending.
    session.World().StepSeconds(0.5f);
    session.World().LoadAndStep(2);
    // The saved step was 3 before the load, so an unfinished tutorial restarts from the beginning
    // and does not resume.
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 0);
    EXPECT_FALSE(LevelSession::Save().IsTutorialFinished());
    EXPECT_EQ(Tutorial()._text->text, "Hold your finger on the screen to drive");
    EXPECT_EQ(session.CountEvent("Tutorial_Start"), 2);
    // The old scene's delayed steps went with it.
    session.World().StepSeconds(5.0f);
    // Five seconds pass both delays. A leftover action from the old scene would have moved the
    // step off 0.
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 0);
}

// A finished tutorial never shows a step again: a late call from a house neither locks the train nor reports.
TEST(Tutorial, AFinishedTutorialStaysOutOfTheWay)
{
    LevelSession session(2, [](SaveDataManager& save) {
        save.OnTutorialFinished();
        save.SetTutorialStep(5);
    });
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Tutorial()._backgroundBlocker->ActiveSelf());
    session.World().StepSeconds(1.0f);
    // Covers steps that would lock the train or start delayed work, and 5, which lies past the end
    // of the list.
    for (const int step : {3, 4, 1, 5})
    {
        Tutorial().ShowStep(step);
        EXPECT_FALSE(Train()._stopInputs) << step;
    }
    // Outlasts the delays of those steps, in case one of the calls had scheduled something.
    session.World().StepSeconds(5.0f);
    EXPECT_FALSE(Train()._stopInputs);
    EXPECT_TRUE(TutorialEvents(session).empty());
    EXPECT_EQ(LevelSession::Save().CurrentTutorialStep(), 5);
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveSelf());
}

TEST(Tutorial, AStepPastTheListEndsTheTutorialOnce)
{
    LevelSession session;
    session.World().Step();
    // Seven is past the last index, 4, and must finish the tutorial instead of reading outside the
    // list.
    Tutorial().ShowStep(7);
    EXPECT_TRUE(LevelSession::Save().IsTutorialFinished());
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveSelf());
    // An index below the range, after the end: the count of one shows that completion is not
    // reported again.
    Tutorial().ShowStep(-1);
    EXPECT_EQ(session.CountEvent("Tutorial_Complete"), 1);
}
} // namespace
