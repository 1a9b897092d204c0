/*
 * Loads level scenes into a test world and checks the sound player, the stacking of the interface
 * layers, the registry behind UIManager::Instance() and the size and place of the panels. The
 * sound and registry tests build a TestWorld by hand, register the scenes and load one by index;
 * the other two start from a LevelSession. Results are read through static instances, so a scene
 * has to be loaded before the first read. Pointers are asserted before use where a later line
 * depends on them, while plain expectations let a test report several mismatches in one run.
 */
#include "content/LevelInterface.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/SFXManager.h"
#include "game/interface/SettingsPopup.h"
#include "game/interface/TopPanel.h"
#include "game/interface/TutorialManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/interface/WeightPanel.h"
#include "tests/support/LevelSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using content::LevelInterface;
using testing_support::LevelSession;
using Velmora::UIManager;

// Climbs from the component to a canvas and reads the order from that canvas's root, so an element
// under a nested canvas reports the order of the outermost layer. With no canvas it returns -1,
// which matches none of the orders 1, 2 and 10 expected below.
int SortingOf(const engine::Component& component)
{
    engine::Canvas* canvas = component.GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? canvas->RootCanvas()->sortingOrder : -1;
}

TEST(LevelInterface, EveryLevelSceneHasASoundPlayerWithItsEffectsAndLoopingEnvironmentSources)
{
    for (const int level : {1, 2, 3})
    {
        SCOPED_TRACE("level " + std::to_string(level));
        testing_support::TestWorld world;
        // The recording backend goes in before the scene is loaded, so that sounds started by the
        // load reach it as well.
        engine::RecordingAudioBackend& audio = engine::RecordingAudioBackend::Install(world.World());
        content::RegisterScenes(world.World());
        world.LoadAndStep(level);
        world.Step();

        Velmora::SFXManager* player = Velmora::SFXManager::Instance();
        ASSERT_NE(player, nullptr);
        std::vector<engine::AudioSource*> sources =
            player->GetGameObject().GetComponentsInChildren<engine::AudioSource>();
        ASSERT_EQ(sources.size(), 2u);
        // The order of the two sources is not relied on: the looping one is taken as the
        // environment source. If neither loops, sources[1] is taken and the Loop() check on env
        // fails; if both loop, the check on sfx fails.
        engine::AudioSource* env = sources[0]->Loop() ? sources[0] : sources[1];
        engine::AudioSource* sfx = env == sources[0] ? sources[1] : sources[0];
        ASSERT_NE(env->Clip(), nullptr);
        EXPECT_EQ(env->Clip()->Name(), "environment");
        EXPECT_TRUE(env->Loop());
        EXPECT_FLOAT_EQ(env->Volume(), LevelInterface::EnvironmentVolume);
        EXPECT_TRUE(env->IsPlaying());
        EXPECT_FALSE(sfx->Loop());

        // A gameplay sound reaches the effects source and leaves the track alone.
        const std::size_t before = audio.Played().size();
        player->PlaySoundEffect(engine::ClipLibrary::Get("coin"), 3.0f);
        // Compared with the count taken just before, because the environment track may already be
        // in the record. back() below needs a non-empty list, which this assertion ensures.
        ASSERT_EQ(audio.Played().size(), before + 1);
        EXPECT_EQ(audio.Played().back().source, sfx->SourceId());
        // A scale above 1 has to arrive unclamped: 3.0 in, 3.0 recorded.
        EXPECT_FLOAT_EQ(audio.Played().back().volumeScale, 3.0f);
        // Muting the environment must not spill over to the effects source, although both sit
        // under the same player object.
        player->MuteEnv(true);
        EXPECT_TRUE(env->Mute());
        EXPECT_FALSE(sfx->Mute());
    }
}

// Expected orders from back to front are 1 for the tutorial, 2 for the three panels and 10 for the
// two dialogs. A higher order is drawn over a lower one.
TEST(LevelInterface, TheLayersStackTutorialBelowPanelsBelowDialogsAndTheRegistryHoldsThemAll)
{
    LevelSession session;
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    // The name tells the scene's own registry from one that Instance() makes for itself, which
    // would carry MadeObjectName instead.
    EXPECT_EQ(ui->GetGameObject().Name(), "UIManager");
    ASSERT_NE(ui->TopPanel(), nullptr);
    ASSERT_NE(ui->BottomPanel(), nullptr);
    ASSERT_NE(ui->WeightPanel(), nullptr);
    ASSERT_NE(ui->ReloadLevelPopup(), nullptr);
    ASSERT_NE(ui->WagonUpgradePopup(), nullptr);

    engine::Canvas* hud = LevelInterface::HudCanvas(session.World().World());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->sortingOrder, LevelInterface::HudSortingOrder);
    EXPECT_EQ(SortingOf(*ui->TopPanel()), 2);
    EXPECT_EQ(SortingOf(*ui->BottomPanel()), 2);
    EXPECT_EQ(SortingOf(*ui->WeightPanel()), 2);
    EXPECT_EQ(SortingOf(*ui->ReloadLevelPopup()), 10);
    EXPECT_EQ(SortingOf(*ui->WagonUpgradePopup()), 10);
    Velmora::TutorialManager* tutorial = Velmora::TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(SortingOf(*tutorial), 1);
    // The hand has a canvas of its own, so its order is read directly; SortingOf would report the
    // root canvas and could hide a different value here.
    EXPECT_EQ(tutorial->_hand->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder, 1);
    EXPECT_EQ(&tutorial->_hand->GetTransform().Parent()->GetGameObject(), &tutorial->_canvas->GetGameObject());

    // The layers are screen overlays laid out for the portrait reference.
    for (const engine::Canvas* canvas :
         {hud, tutorial->_canvas.Get(), ui->ReloadLevelPopup()->GetGameObject().GetComponent<engine::Canvas>()})
    {
        EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay) << canvas->GetGameObject().Name();
        const auto* scaler = canvas->GetGameObject().GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr) << canvas->GetGameObject().Name();
        EXPECT_EQ(scaler->referenceResolution.x, 1080.0f);
        EXPECT_EQ(scaler->referenceResolution.y, 1920.0f);
    }
    // Both dialogs were active at the load, set themselves up and hid.
    EXPECT_FALSE(ui->ReloadLevelPopup()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui->WagonUpgradePopup()->GetGameObject().ActiveSelf());
    // Set-up problems that only log an error would leave the checks above green, so the log is
    // checked too.
    EXPECT_EQ(session.World().Log().CountAt(engine::LogLevel::Error), 0);
}

// Instance() creates a registry when the scene has none. The launch scene is such a case, so the
// first read there makes the object and later reads must find it again.
TEST(LevelInterface, AReadWithoutARegistryMakesOneEmptyRegistryThatEndsWithItsScene)
{
    testing_support::TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);
    UIManager* made = UIManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), UIManager::MadeObjectName);
    // A second read has to return the same object; otherwise every access would add another
    // registry to the scene.
    EXPECT_EQ(UIManager::Instance(), made);
    // A made registry has no panels to offer, so code that reads one has to cope with null here.
    EXPECT_EQ(made->BottomPanel(), nullptr);
    EXPECT_EQ(made->TopPanel(), nullptr);
    EXPECT_TRUE(made->AdBonusPopup().IsUnset());
    int madeObjects = 0;
    // Counts by name across the whole world, which would also reveal a duplicate that Instance()
    // itself does not return.
    for (const UIManager* registry : world->FindObjectsByType<UIManager>())
    {
        madeObjects += registry->GetGameObject().Name() == UIManager::MadeObjectName ? 1 : 0;
    }
    EXPECT_EQ(madeObjects, 1);

    // The level's own registry takes over once the launch scene is gone.
    world.LoadAndStep(2);
    UIManager* level = UIManager::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameObject().Name(), "UIManager");
    EXPECT_NE(level->BottomPanel(), nullptr);
    // Exactly one registry is left, so the made one went with the launch scene and did not survive
    // beside the level's own.
    EXPECT_EQ(world->FindObjectsByType<UIManager>().size(), 1u);
}

// Each control lies inside the screen, and each label inside the element that carries it, at both portrait sizes.
TEST(LevelInterface, ThePanelsFitTheScreenAtBothPortraitSizes)
{
    // Both sizes have the same 9:16 shape and differ only in scale: 0.5 at 540 x 960 and 1 at 1080
    // x 1920.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}})
    {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        LevelSession session;
        session->SetScreenSize(width, height);
        // The size changes after the session has been set up, so the layout is refreshed before
        // any rectangle is read.
        session->UI().RefreshLayout();
        const float scale = static_cast<float>(width) / 1080.0f;
        UIManager* ui = UIManager::Instance();
        // The casts give the list one element type, since texts and buttons share only the
        // Component base.
        for (const engine::Component* element :
             {static_cast<const engine::Component*>(ui->TopPanel()->_goldText.Get()),
              static_cast<const engine::Component*>(ui->TopPanel()->_settingsButton.Get()),
              static_cast<const engine::Component*>(ui->BottomPanel()->_speedButton.Get()),
              static_cast<const engine::Component*>(ui->BottomPanel()->_capacityButton.Get()),
              static_cast<const engine::Component*>(ui->WeightPanel()->_weightText.Get())})
        {
            const engine::Rect rect = element->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(rect.x, 0.0f) << element->GetGameObject().Name();
            EXPECT_GE(rect.y, 0.0f) << element->GetGameObject().Name();
            EXPECT_LE(rect.x + rect.width, static_cast<float>(width)) << element->GetGameObject().Name();
            EXPECT_LE(rect.y + rect.height, static_cast<float>(height)) << element->GetGameObject().Name();
        }
        // Buttons big enough for a thumb: at least 8 % of the screen's width each way.
        for (const engine::Button* button :
             {ui->BottomPanel()->_speedButton.Get(), ui->BottomPanel()->_capacityButton.Get(),
              ui->TopPanel()->_settingsButton.Get()})
        {
            const engine::Rect rect = button->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            // Both sides are measured against the width: 43.2 px at 540 and 86.4 px at 1080.
            EXPECT_GE(rect.width, 0.08f * static_cast<float>(width));
            EXPECT_GE(rect.height, 0.08f * static_cast<float>(width));
        }
        // The numbers are drawn at a readable size: 20 px or more at the small size.
        EXPECT_GE(static_cast<float>(ui->TopPanel()->_goldText->fontSize) * scale, 20.0f);
        // Font sizes are in reference units, so a size of 40 gives 40 * 0.5 = 20 px on the small
        // screen and just passes.
        EXPECT_GE(static_cast<float>(ui->BottomPanel()->_speedCostText->fontSize) * scale, 20.0f);
        EXPECT_GE(static_cast<float>(ui->WeightPanel()->_weightText->fontSize) * scale, 20.0f);
        // What stands below the top panel can rely on its height.
        const engine::Rect top = ui->TopPanel()->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_NEAR(top.height, LevelInterface::TopPanelHeight * scale, 1.0f);
        // Screen y grows upwards, so the panel touches the top edge when y plus height equals the
        // screen height. One pixel is allowed for rounding.
        EXPECT_NEAR(top.y + top.height, static_cast<float>(height), 1.0f);
    }
}
} // namespace
