/*
 * Drives the level's dialogs through simulated taps and stepped time, and checks what a player
 * would see. Most tests open a level session, step it, open a dialog by tapping or by calling
 * Show, then wait about 0.3 s for its animation before touching it. That wait matters, since a
 * dialog ignores taps while it opens or closes. The checks cover the animation and its lock, sound
 * muting, upgrade texts, the reload reward with layout repair, and the privacy controls. Sessions
 * are built afresh per test, or per pass in the reload test, so gold and saved layouts do not
 * carry over.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/SFXManager.h"
#include "game/interface/SettingsPopup.h"
#include "game/interface/TopPanel.h"
#include "game/interface/UIManager.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/save_system/LevelGridData.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/content/LevelAdsScene.h"
#include "tests/support/LevelSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace
{
using testing_support::LevelSession;
using Velmora::SaveDataManager;
using Velmora::UIManager;

// Sessions that need the dialogs free of the tutorial pass this in. Without it the wagon upgrade
// dialog refuses to open, as the test for the tutorial case shows.
LevelSession::Prepare Finished()
{
    return [](SaveDataManager& save) { save.OnTutorialFinished(); };
}

// What a dialog shows of its state: its object, its group and its content.
struct DialogState
{
    // The object's own flag, which turns false only once the closing animation has run out.
    bool active;
    float alpha;
    // Only x is sampled, so a change in y or z alone would go unnoticed.
    float scale;
    bool interactable;
};

// Works for a popup type that has _canvasGroup and _contentRect. The values are copied in the
// order of DialogState's fields, so reordering one side means reordering the other. The result is
// a snapshot: call it again after stepping.
template <class Popup> DialogState StateOf(const Popup& popup)
{
    return {popup.GetGameObject().ActiveSelf(), popup._canvasGroup->Alpha(),
            popup._contentRect->GetTransform().LocalScale().x, popup._canvasGroup->Interactable()};
}

// The sound player's effects and environment sources (the environment one loops).
std::pair<engine::AudioSource*, engine::AudioSource*> Sources()
{
    // Both stay null when no matching source exists, so callers must check them. With several
    // sources of one kind, the last one found wins.
    std::pair<engine::AudioSource*, engine::AudioSource*> found{nullptr, nullptr};
    for (engine::AudioSource* source :
         Velmora::SFXManager::Instance()->GetGameObject().GetComponentsInChildren<engine::AudioSource>())
    {
        (source->Loop() ? found.second : found.first) = source;
    }
    return found;
}

Velmora::SettingsPopup* OpenSettings(LevelSession& session)
{
    // The tap itself advances the animation by a little, so a caller sees the dialog part-open on
    // return and must step on before tapping inside it.
    session.Tap(*UIManager::Instance()->TopPanel()->_settingsButton);
    return session->FindFirstObjectByType<Velmora::SettingsPopup>();
}

TEST(Popups, TheSettingsButtonOpensTheDialogWhichIgnoresTapsWhileItAnimates)
{
    LevelSession session(2, Finished());
    session.World().Step();
    Velmora::SettingsPopup* settings = OpenSettings(session);
    ASSERT_NE(settings, nullptr);

    // Two frames into the opening: part-faded, part-grown, locked.
    DialogState state = StateOf(*settings);
    EXPECT_TRUE(state.active);
    // Strict bounds on both sides prove the fade is under way without tying the test to its exact
    // curve.
    EXPECT_GT(state.alpha, 0.0f);
    EXPECT_LT(state.alpha, 1.0f);
    EXPECT_GT(state.scale, 0.0f);
    EXPECT_FALSE(state.interactable);
    EXPECT_FALSE(settings->_canvasGroup->BlocksRaycasts());
    // This tap lands while the group is locked. Had it counted, the dialog would be closing or
    // gone after the next 0.25 s instead of fully open.
    session.Tap(*settings->_closeButton);
    session.World().StepSeconds(0.25f);
    state = StateOf(*settings);
    EXPECT_TRUE(state.active);
    EXPECT_FLOAT_EQ(state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(state.scale, 1.0f);
    EXPECT_TRUE(state.interactable);

    // Closing locks at once, and a tap on the way out does nothing either.
    session.Tap(*settings->_closeButton);
    EXPECT_FALSE(settings->_canvasGroup->Interactable());
    EXPECT_LT(settings->_canvasGroup->Alpha(), 1.0f);
    session.Tap(*settings->_musicToggle);
    // The toggle is still on, which shows that the tap fell on a locked dialog.
    EXPECT_TRUE(settings->_musicToggle->IsOn());
    session.World().StepSeconds(0.25f);
    state = StateOf(*settings);
    EXPECT_FALSE(state.active);
    EXPECT_FLOAT_EQ(state.alpha, 0.0f);
    EXPECT_FLOAT_EQ(state.scale, 0.0f);

    // It opens again, and its confirm button closes it too.
    ASSERT_EQ(OpenSettings(session), settings);
    // The assertion before this compares pointers: reopening must reuse the same dialog object,
    // not make a second one.
    session.World().StepSeconds(0.3f);
    session.Tap(*settings->_confirmButton);
    session.World().StepSeconds(0.3f);
    EXPECT_FALSE(settings->GetGameObject().ActiveSelf());
    // Without an advert manager the banner calls change nothing and the privacy options stay hidden.
    EXPECT_FALSE(UIManager::Instance()->BottomPanel()->_bannerAdArea->GetGameObject().ActiveSelf());
    EXPECT_FALSE(settings->_privacyParent->ActiveSelf());
    EXPECT_EQ(session.World().Log().CountAt(engine::LogLevel::Error), 0);
}

TEST(Popups, TheMusicToggleMutesOnlyTheTrackAndTheEffectsToggleOnlyTheEffectsForThisScene)
{
    LevelSession session(2, Finished());
    session.World().Step();
    Velmora::SettingsPopup* settings = OpenSettings(session);
    ASSERT_NE(settings, nullptr);
    session.World().StepSeconds(0.3f);
    // Looked up before the first toggle, so the same two sources are watched through all the taps.
    const auto [sfx, env] = Sources();
    ASSERT_TRUE(sfx != nullptr && env != nullptr);

    session.Tap(*settings->_musicToggle);
    EXPECT_FALSE(settings->_musicToggle->IsOn());
    EXPECT_TRUE(env->Mute());
    EXPECT_FALSE(sfx->Mute());
    session.Tap(*settings->_sfxToggle);
    EXPECT_TRUE(sfx->Mute());
    // Music goes back on while effects are still off. This catches a toggle that writes one shared
    // mute state to both sources.
    session.Tap(*settings->_musicToggle);
    EXPECT_FALSE(env->Mute());
    EXPECT_TRUE(sfx->Mute());

    // Nothing is kept: the next scene's sources and toggles start as the scene sets them.
    session.World().LoadAndStep(2);
    // The load replaced the scene, so the player and the dialog are looked up again. The pointers
    // found earlier belong to the old scene and must not be used from here on.
    Velmora::SFXManager* next = Velmora::SFXManager::Instance();
    ASSERT_NE(next, nullptr);
    for (const engine::AudioSource* source : next->GetGameObject().GetComponentsInChildren<engine::AudioSource>())
    {
        EXPECT_FALSE(source->Mute());
    }
    Velmora::SettingsPopup* reopened = OpenSettings(session);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->_musicToggle->IsOn());
    EXPECT_TRUE(reopened->_sfxToggle->IsOn());
}

TEST(Popups, TheWagonUpgradeDialogShowsTheNewLevelAndTheDamageBeforeAndAfter)
{
    // The expected damage is 20 per level, with the old value taken from the level below: level 5
    // shows 5 * 20 = 100 as new and 4 * 20 = 80 as old.
    struct Case
    {
        int level;
        const char* shown;
        const char* newDamage;
        const char* oldDamage;
    };
    LevelSession session(2, Finished());
    session.World().Step();
    Velmora::WagonUpgradePopup& popup = *UIManager::Instance()->WagonUpgradePopup();
    for (const Case& c : {Case{2, "2", "40", "20"}, Case{5, "5", "100", "80"}})
    {
        SCOPED_TRACE(c.level);
        popup.Show(c.level);
        // The texts are read before a single step, so Show must fill them at once and not when the
        // animation ends.
        EXPECT_EQ(popup._currentLevelText->text, c.shown);
        EXPECT_EQ(popup._newDamageText->text, c.newDamage);
        EXPECT_EQ(popup._oldDamageText->text, c.oldDamage);
        session.World().StepSeconds(0.3f);
        EXPECT_TRUE(popup._canvasGroup->Interactable());
        session.Tap(*popup._confirmButton);
        session.World().StepSeconds(0.3f);
        // Closing fully also prepares the next case, which reuses this same popup.
        EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    }
}

TEST(Popups, TheWagonUpgradeDialogStaysHiddenDuringTheTutorial)
{
    // With no prepare function the tutorial is still unfinished, which is the condition under
    // test.
    LevelSession session;
    session.World().Step();
    Velmora::WagonUpgradePopup& popup = *UIManager::Instance()->WagonUpgradePopup();
    popup.Show(3);
    session.World().StepSeconds(0.3f);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    // Show(3) would have written "3". The "1" proves that the call left the texts alone as well as
    // the object.
    EXPECT_EQ(popup._currentLevelText->text, "1");
}

// The reload dialog's confirm, with and without a saved layout to repair.
TEST(Popups, TheReloadDialogPaysTheRewardRepairsTheSavedLayoutAndReloadsTheLevel)
{
    for (const bool withSnapshot : {true, false})
    {
        SCOPED_TRACE(withSnapshot ? "with a saved layout" : "without a saved layout");
        LevelSession session(2, Finished());
        session.World().StepSeconds(0.5f);
        SaveDataManager& save = LevelSession::Save();
        // Stays null in the pass without a layout and is read only where withSnapshot is true.
        std::shared_ptr<Velmora::LevelGridData> expected;
        if (withSnapshot)
        {
            ASSERT_NE(save.CurrentLevelData(), nullptr);
            // A damaged layout: the saved cell list lost its second half.
            auto damaged = std::make_shared<Velmora::LevelGridData>(*save.CurrentLevelData());
            // Integer division rounds an odd count down: 9 cells would become 4.
            damaged->InitialState->resize(damaged->InitialState->size() / 2);
            save.SaveLevelState(damaged);
            // A separate copy goes through the grid's own repair, giving the result the dialog
            // must reach from the damaged save.
            expected = std::make_shared<Velmora::LevelGridData>(*damaged);
            Velmora::GridManager::Instance()->FixLevelData(*expected);
            // Guards the test itself: if the repair changed nothing, the later comparison would
            // pass even with a confirm that repaired nothing.
            ASSERT_NE(*expected, *damaged);
        }
        else
        {
            save.SaveLevelState(nullptr);
        }
        // Read before the dialog opens, so the reward is measured as a difference and does not
        // depend on the starting gold.
        const int gold = save.CurrentGold();
        Velmora::ReloadLevelPopup& popup = *UIManager::Instance()->ReloadLevelPopup();
        // Kept to tell later whether the old scene's manager was destroyed, which a fresh
        // Instance() call could not show.
        const engine::Ref<UIManager> oldRegistry = UIManager::Instance();

        popup.Show();
        EXPECT_EQ(session.CountEvent("reload_level_popup_show"), 1);
        // A tap while it opens is not a confirm.
        session.Tap(*popup._confirmButton);
        EXPECT_EQ(session.CountEvent("reload_level_popup_confirm"), 0);
        session.World().StepSeconds(0.3f);
        session.Tap(*popup._confirmButton);
        EXPECT_EQ(session.CountEvent("reload_level_popup_confirm"), 1);
        // Checked straight after the tap: the reward and the repair must be in the save before the
        // reload begins.
        EXPECT_EQ(save.CurrentGold(), gold + Velmora::ReloadLevelPopup::GoldRewardAmount);
        if (withSnapshot)
        {
            ASSERT_NE(save.CurrentLevelData(), nullptr);
            EXPECT_EQ(*save.CurrentLevelData(), *expected);
        }
        // Every tween stopped with the reload, so the dialog stays on screen, locked, until the scene goes.
        session.World().StepSeconds(0.5f);
        EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(popup._canvasGroup->Alpha(), 1.0f);
        EXPECT_FALSE(popup._canvasGroup->Interactable());

        // About 1.5 s after the confirm in total. The old scene was still up at 0.5 s and must be
        // gone by now, so popup may no longer be used.
        session.World().StepSeconds(1.0f);
        EXPECT_FALSE(oldRegistry.IsAlive());
        ASSERT_NE(UIManager::Instance(), nullptr);
        EXPECT_EQ(session->ActiveSceneBuildIndex(), 2);
        // The same sum as before the reload: the reward is neither lost nor paid twice. Using save
        // here relies on the save manager outliving the scene.
        EXPECT_EQ(save.CurrentGold(), gold + Velmora::ReloadLevelPopup::GoldRewardAmount);
        EXPECT_EQ(session.World().Log().CountAt(engine::LogLevel::Error), 0);
    }
}

// The privacy controls follow the consent client's answer at the moment the dialog opens, and only then.
TEST(Popups, ThePrivacyControlsShowOnlyWhenTheConsentClientRequiredThemAtOpening)
{
    testing_support::LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    using Status = services::PrivacyOptionsRequirementStatus;
    // Unknown is expected to hide the controls just as NotRequired does; only Required shows them.
    for (const auto& [status, shown] :
         {std::pair{Status::Required, true}, std::pair{Status::NotRequired, false}, std::pair{Status::Unknown, false}})
    {
        SCOPED_TRACE(static_cast<int>(status));
        // Must be set before the tap, because the answer is read as the dialog opens.
        scene.consent->privacyStatus = status;
        ASSERT_TRUE(scene.Tap("SettingsButton"));
        scene.FinishPopupAnimation();
        auto* settings = scene.World()->FindFirstObjectByType<Velmora::SettingsPopup>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->_privacyParent->ActiveSelf(), shown);
        // A change while it stays open is not looked at.
        scene.consent->privacyStatus = shown ? Status::NotRequired : Status::Required;
        scene.World().StepSeconds(0.5f);
        EXPECT_EQ(settings->_privacyParent->ActiveSelf(), shown);
        if (shown)
        {
            // The counter runs on for the whole scene, so the check is on its growth by one.
            const int forms = scene.consent->privacyFormCount;
            ASSERT_TRUE(scene.Tap("ManageButton"));
            EXPECT_EQ(scene.consent->privacyFormCount, forms + 1);
        }
        // The dialog has to close here, or the next pass would not open it anew and read the new
        // status.
        ASSERT_TRUE(scene.Tap("ConfirmButton"));
        scene.FinishPopupAnimation();
        EXPECT_FALSE(settings->GetGameObject().ActiveSelf());
    }
}
} // namespace
