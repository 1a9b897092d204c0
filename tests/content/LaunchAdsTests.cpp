/*
 * Covers the advert manager and the debug panel that the launch scene creates. The first test
 * looks at the scene as it normally starts, with the panel asleep; the second turns the debug
 * switch on, goes on into a level and works the panel by taps. The last one calls the timer label
 * directly to pin its format.
 */
#include "content/LaunchAds.h"
#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ConsentController.h"
#include "game/interface/TestUI.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "tests/content/LevelAdsScene.h"
#include "tests/support/InterfaceTaps.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::TestUI;

TEST(LaunchAds, TheLaunchSceneHoldsThePersistentAdvertManagerAndADormantDebugPanel)
{
    TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    Velmora::AdsManager* ads = Velmora::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->GetGameObject().IsPersistent());
    EXPECT_TRUE(ads->_consentController);
    TestUI* panel = TestUI::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject().IsPersistent());
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->_mainPanel->ActiveSelf());
    // Without a game manager its gold buttons do nothing.
    panel->AddGold(content::LaunchAds::LargeGoldAmount);
}

TEST(LaunchAds, TheDebugSwitchWakesThePanelWhoseGoldButtonsPayAHundredAndAThousand)
{
    testing_support::LevelAdsScene scene;
    // This has to come before Load, which builds the launch scene holding the panel; the switch
    // decides whether the panel is awake there.
    content::LaunchAds::EnableDebugPanel(scene.World().World());
    scene.Load();
    TestUI* panel = TestUI::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetGameObject().ActiveSelf());
    // Awake is not yet open: the object is active, but its main panel waits for the switch button.
    EXPECT_FALSE(panel->IsVisible());

    ASSERT_TRUE(scene.Tap("SwitchButton"));
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->_mainPanel->ActiveSelf());
    EXPECT_EQ(panel->_switchBtnTxt->text, "TestPanel OFF");
    // The timer label is filled in by a frame's update, so one step is needed before it is read.
    scene.World().Step();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and ignores the changing time.
    EXPECT_EQ(panel->_interstitialAdTimerText->text.rfind("Interstitial Ad: ", 0), 0u);

    Velmora::SaveDataManager& save = *Velmora::SaveDataManager::Instance();
    const int before = save.CurrentGold();
    ASSERT_TRUE(scene.Tap("AddSmallGold"));
    EXPECT_EQ(save.CurrentGold(), before + 100);
    ASSERT_TRUE(scene.Tap("AddLargeGold"));
    // Both payments count from the same starting balance: 100 + 1000 = 1100.
    EXPECT_EQ(save.CurrentGold(), before + 1100);

    ASSERT_TRUE(scene.Tap("SwitchButton"));
    EXPECT_FALSE(panel->_mainPanel->ActiveSelf());
    EXPECT_EQ(panel->_switchBtnTxt->text, "TestPanel ON");
}

TEST(LaunchAds, TheTimerLabelShowsSecondsWithTwoDecimals)
{
    TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    TestUI::Instance()->UpdateInterstitialAdTimerText(12.345f);
    // The float nearest to 12.345 lies slightly above it, so two decimals round up to 12.35.
    EXPECT_EQ(TestUI::Instance()->_interstitialAdTimerText->text, "Interstitial Ad: 12.35 s");
}
} // namespace
