/*
 * Runs the reload dialog from its opening to the level's rebuild. Start binds the button and puts
 * the dialog into its closed state; Show activates the object and hands the opening animation its
 * unlock step, while Close locks the group first and hands over the hiding step. Confirm pays the
 * gold, repairs and stores the snapshot, closes the dialog and reloads the level, in that order.
 */
#include "game/interface/ReloadLevelPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridManager.h"
#include "game/interface/PopupAnimation.h"
#include "game/save_system/SaveDataManager.h"

#include <memory>

namespace Velmora
{
void ReloadLevelPopup::Start()
{
    if (engine::Button* confirm = _confirmButton.Get())
    {
        _confirmClick = confirm->OnClick.Join([this] { Confirm(); });
    }
    LockGroup();
    MakeViewHidden();
}

void ReloadLevelPopup::Show()
{
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::ReloadLevelPopupShow);
    // MakeViewHidden left the object inactive, so it is switched on before the opening animation
    // is started on it.
    GetGameObject().SetActive(true);
    PopupAnimation::OpenDialog(*this, &ReloadLevelPopup::UnlockGroup);
}

void ReloadLevelPopup::Close()
{
    LockGroup();
    PopupAnimation::CloseDialog(*this, &ReloadLevelPopup::MakeViewHidden);
}

void ReloadLevelPopup::Confirm()
{
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::ReloadLevelPopupConfirm);
    GameManager* game = GameManager::Instance();
    if (game != nullptr)
    {
        game->AddGold(GoldRewardAmount);
    }
    // Without a saved snapshot the level file is built again as it is: there is nothing to repair or store.
    SaveDataManager* save = SaveDataManager::Instance();
    if (std::shared_ptr<LevelGridData> snapshot = save != nullptr ? save->CurrentLevelData() : nullptr)
    {
        // The repair changes the snapshot in place, so it has to come before the save, and the
        // save before the reload. Without a grid the snapshot is stored as it stands.
        if (const GridManager* grid = GridManager::Instance())
        {
            grid->FixLevelData(*snapshot);
        }
        save->SaveLevelState(snapshot);
    }
    Close();
    if (game != nullptr)
    {
        game->ReloadCurrentLevel();
    }
}

void ReloadLevelPopup::LockGroup()
{
    PopupAnimation::Lock(_canvasGroup.Get());
}

void ReloadLevelPopup::UnlockGroup()
{
    PopupAnimation::Unlock(_canvasGroup.Get());
}

void ReloadLevelPopup::MakeViewHidden()
{
    PopupAnimation::Hide(_canvasGroup.Get(), PopupAnimation::ContentOf(_contentRect));
    GetGameObject().SetActive(false);
}
} // namespace Velmora
