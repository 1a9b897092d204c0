/*
 * Checks how a level ends and how the completion bar pays on the way there. Destroyed blocks lower
 * the resource count in the save; at zero the game manager queues the completion event, writes the
 * next level's record and starts the scene change. The bar turns the same count into a share of
 * the level's table total and pays gold at its marks. The save, the event queue and the game
 * manager are shared singletons, so a level must be loaded first, and completion events must be
 * read before the next level wakes.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "game/grid/GridManager.h"
#include "game/grid/ResourceEntity.h"
#include "game/interface/CompletionProgressBar.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "tests/content/LevelGameplayScene.h"
#include "tests/support/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing_support::LevelGameplayScene;
using Velmora::CompletionProgressBar;
using Velmora::GameManager;
using Velmora::ResourceEntity;
using Velmora::SaveDataManager;

// Dereferences the singleton without a check, so a level must be loaded.
SaveDataManager& Save()
{
    return *SaveDataManager::Instance();
}

// Mines every block of the scene with strong hits; returns how many there were.
int MineEverything(LevelGameplayScene& scene)
{
    const std::vector<ResourceEntity*> blocks = scene.World()->FindObjectsByType<ResourceEntity>();
    // Hits destroy blocks, so the raw pointers are turned into references that read null once
    // their object is gone.
    std::vector<engine::Ref<ResourceEntity>> refs(blocks.begin(), blocks.end());
    for (const auto& block : refs)
    {
        if (ResourceEntity* live = block.Get())
        {
            live->OnHit(10);
        }
    }
    // Counts the blocks found at the start, including those that were gone before their turn.
    return static_cast<int>(refs.size());
}

// Analytics is not started in these worlds, so sent events wait in the sender's queue (until the next level's
// game manager wakes and empties it).
int ThemeCompletedEvents(int level)
{
    int count = 0;
    for (const auto& queued : Velmora::AnalyticsEventSender::EventQueue())
    {
        // Events without parameters cannot name a level and would be a null dereference below.
        if (queued.eventName != "Theme_Completed" || queued.parameters == nullptr)
        {
            continue;
        }
        for (const auto& [key, value] : *queued.parameters)
        {
            // The whole condition before the question mark decides between 1 and 0. For level 2,
            // an event whose level is 3 adds nothing.
            count += key == "level" && value == Velmora::AnalyticsValue(std::int32_t{level}) ? 1 : 0;
        }
    }
    return count;
}

TEST(LevelCompletion, FinishingALevelSavesTheNextOneFreshAndItsSceneFollows)
{
    LevelGameplayScene scene;
    scene.Load(2);
    ASSERT_EQ(Save().CurrentLevel(), 2);
    // These changes move the record away from its starting values, so the reset checked below
    // cannot pass by chance.
    Save().SetTutorialStep(3);
    Save().AddGold(500);
    Save().OnSpeedUpgraded();
    const int gems = Save().CurrentGems();
    ASSERT_EQ(Save().CurrentSceneResource(), 56);

    EXPECT_EQ(MineEverything(scene), 56);
    GameManager* game = GameManager::Instance();
    // The level end is handled within the last hit; no frame has been stepped yet.
    EXPECT_TRUE(game->IsSceneChangeStarted());
    EXPECT_FALSE(Velmora::TrainController::IsInitialized());
    EXPECT_EQ(ThemeCompletedEvents(2), 1);
    // The next level's fresh record, kept gems and tutorial step.
    EXPECT_EQ(Save().CurrentLevel(), 3);
    // A fresh record starts with 100 gold, so the 500 added above is not carried over.
    EXPECT_EQ(Save().CurrentGold(), 100);
    EXPECT_EQ(Save().CurrentSpeedUpgradeLevel(), 1);
    EXPECT_EQ(Save().CurrentCapacityUpgradeLevel(), 1);
    EXPECT_EQ(Save().UnitWagonCount(), 1);
    EXPECT_EQ(Save().CurrentTutorialStep(), 3);
    EXPECT_EQ(Save().CurrentGems(), gems);
    // Until its scene is built, the new record holds the table's count. The check after the load
    // finds 56, the blocks really placed.
    EXPECT_EQ(Save().CurrentSceneResource(), Velmora::GameConstants::LevelResourceMap.at(3));

    // 0.5 s, then the fader's 1 s to black and the load.
    scene.World().StepSeconds(1.4f);
    // The change takes 1.5 s in all, so at 1.4 s the old scene still runs and at 1.7 s the new one
    // is active.
    EXPECT_EQ(scene.World()->ActiveSceneBuildIndex(), 2);
    scene.World().StepSeconds(0.3f);
    ASSERT_EQ(scene.World()->ActiveSceneBuildIndex(), 3);
    scene.World().StepSeconds(2.0f);
    ASSERT_TRUE(Velmora::TrainController::IsInitialized());
    EXPECT_FALSE(GameManager::Instance()->IsSceneChangeStarted());
    EXPECT_EQ(Save().CurrentSceneResource(), 56);

    EXPECT_EQ(MineEverything(scene), 56);
    EXPECT_EQ(ThemeCompletedEvents(3), 1);
    // Level 3 is the last, so finishing it leads back to level 1.
    EXPECT_EQ(Save().CurrentLevel(), 1);
    scene.World().StepSeconds(2.0f);
    EXPECT_EQ(scene.World()->ActiveSceneBuildIndex(), 1);
    EXPECT_EQ(scene.World().Log().CountAt(engine::LogLevel::Error), 0);
}

TEST(LevelCompletion, ALevelWithNoResourcesLeftEndsWhenItHasBeenBuilt)
{
    LevelGameplayScene scene;
    scene.Load(2);
    EXPECT_FALSE(GameManager::Instance()->IsSceneChangeStarted());
    Save().SetLevelResources(0);
    // Raising the built event by hand repeats the check made after building. No block is destroyed
    // here, so the end must come from that event.
    Velmora::GridManager::Instance()->OnLevelLoaded.Raise();
    EXPECT_TRUE(GameManager::Instance()->IsSceneChangeStarted());
    EXPECT_EQ(ThemeCompletedEvents(2), 1);
    EXPECT_EQ(Save().CurrentLevel(), 3);
}

TEST(LevelCompletion, TheNextLevelKeyMovesOnWithoutTheLevelEnd)
{
    LevelGameplayScene scene;
    scene.Load(2);
    testing_support::ScriptedInput input(scene.World());
    input.PressKey(engine::KeyCode::H);
    scene.World().Step(1);
    EXPECT_TRUE(GameManager::Instance()->IsSceneChangeStarted());
    EXPECT_EQ(Save().CurrentLevel(), 3);
    // The key moves the save on but queues no completion event.
    EXPECT_EQ(ThemeCompletedEvents(2), 0);
    // The train is not stopped by the key.
    EXPECT_TRUE(Velmora::TrainController::IsInitialized());
    // A second press while the fader runs would skip level 3.
    input.PressKey(engine::KeyCode::H);
    scene.World().Step(1);
    // 1.7 s is just beyond the 1.5 s of the change, so the first press has taken effect.
    scene.World().StepSeconds(1.7f);
    EXPECT_EQ(scene.World()->ActiveSceneBuildIndex(), 3);
    EXPECT_EQ(Save().CurrentLevel(), 3);
    // Time enough for a second change to show itself, had the second press started one.
    scene.World().StepSeconds(2.0f);
    EXPECT_EQ(scene.World()->ActiveSceneBuildIndex(), 3);
}

TEST(CompletionBar, TheLabelShowsOneDecimalWithAComma)
{
    struct Case
    {
        float progress;
        const char* text;
    };
    // One decimal is kept, so -0.0833 becomes -8.33 and reads -8,3%. Negative shares are neither
    // clamped nor shown without their sign.
    const Case cases[] = {{0.25f, "25,0%"}, {0.375f, "37,5%"}, {0.0f, "0,0%"}, {1.0f, "100,0%"}, {-0.0833f, "-8,3%"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CompletionProgressBar::PercentageText(c.progress), c.text);
    }
}

// Loads level 2 and finds its bar. The bar pointer belongs to the scene and is valid only as long
// as this object lives and the level is not reloaded.
struct BarScene
{
    BarScene()
    {
        scene.Load(2);
        bar = scene.World()->FindFirstObjectByType<CompletionProgressBar>();
    }
    // Sets the blocks left, announces a rebuilt level (the bar takes the marks passed as paid), then one more
    // block is destroyed.
    void ResumeThenDestroyOne(int left)
    {
        // The count must be set before the event, since the bar reads it there to decide which
        // marks are already paid. With 901 left the share is 299 / 1200, just under a quarter;
        // destroying one more gives 300 / 1200 and reaches the first mark.
        Save().SetLevelResources(left);
        Velmora::GridManager::Instance()->OnLevelLoaded.Raise();
        GameManager::Instance()->DecreaseResourceOnDestroy();
    }
    LevelGameplayScene scene;
    CompletionProgressBar* bar = nullptr;
};

TEST(CompletionBar, EachMarkPaysOnceTheFirstTimeItIsReached)
{
    struct Case
    {
        // Blocks left before the one destruction, so the label belongs to one block fewer.
        int leftBefore;
        int reward;
        const char* label;
    };
    // Level 2's table total is 1200.
    const Case cases[] = {
        {901, 1000, "25,0%"}, {601, 2000, "50,0%"}, {301, 3000, "75,0%"}, {903, 0, "24,8%"}, {500, 0, "58,4%"}};
    // The last two cases pay nothing. From 903 the share is 298 / 1200, or 24.8%, short of the
    // first mark. From 500 it is 701 / 1200, or 58.4%, and the marks at 25% and 50% were already
    // taken as paid on resuming.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.leftBefore);
        BarScene s;
        ASSERT_NE(s.bar, nullptr);
        // Resumed just below the mark: only the mark being crossed pays.
        const int gold = Save().CurrentGold();
        s.ResumeThenDestroyOne(c.leftBefore);
        EXPECT_EQ(Save().CurrentGold() - gold, c.reward);
        EXPECT_EQ(s.bar->_percantageText->text, c.label);
        // The same mark does not pay twice.
        GameManager::Instance()->DecreaseResourceOnDestroy();
        EXPECT_EQ(Save().CurrentGold() - gold, c.reward);
    }
}

TEST(CompletionBar, TheFillFollowsTheTableTotalEvenWhenTheLevelHoldsMore)
{
    BarScene s;
    // More blocks left than the table total: a negative share, an empty fill.
    s.ResumeThenDestroyOne(1301);
    EXPECT_EQ(s.bar->_percantageText->text, "-8,3%");
    EXPECT_FLOAT_EQ(s.bar->_fillImage->FillAmount(), 0.0f);
    // Resuming again in the same scene replaces the old count, and 900 left fills exactly a
    // quarter.
    s.ResumeThenDestroyOne(901);
    EXPECT_FLOAT_EQ(s.bar->_fillImage->FillAmount(), 0.25f);
}

TEST(CompletionBar, TheDebugKeyPaysTheFirstRewardEveryTime)
{
    BarScene s;
    testing_support::ScriptedInput input(s.scene.World());
    const int gold = Save().CurrentGold();
    // Five presses at 1000 gold each give 5000, so the key is not bound by the rule that a mark
    // pays once. The frame after each press lets the bar read it.
    for (int press = 0; press < 5; ++press)
    {
        input.PressKey(engine::KeyCode::S);
        s.scene.World().Step(1);
    }
    EXPECT_EQ(Save().CurrentGold() - gold, 5000);
}

TEST(CompletionBar, StandsAtTheTopCentreOfTheHeadsUpCanvas)
{
    BarScene s;
    const auto* rect = s.bar->GetGameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // An anchor of 0.5 across and 1 up is the middle of the parent's top edge.
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 1.0f);
    // The bar must be a direct child of this canvas for the anchor to refer to it.
    EXPECT_EQ(s.bar->GetTransform().Parent()->GetGameObject().Name(), "HUDCanvas");
}
} // namespace
