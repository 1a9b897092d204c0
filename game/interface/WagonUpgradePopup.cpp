/*
 * Fills and drives the level-up dialog. Start hooks up the confirm button and puts the dialog
 * away; Show writes the texts, activates the object and hands UnlockGroup to the opening
 * animation. Confirming goes through Close, which locks the group and hands MakeViewHidden to the
 * closing animation, so the object is not deactivated by Close itself.
 */
#include "game/interface/WagonUpgradePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameConstants.h"
#include "game/interface/PopupAnimation.h"
#include "game/save_system/SaveDataManager.h"

#include <string>

namespace Velmora
{
namespace
{

void SetLabel(const engine::Ref<engine::Text>& label, int value)
{
    if (engine::Text* shown = label.Get())
    {
        shown->text = std::to_string(value);
    }
}
} // namespace

void WagonUpgradePopup::Start()
{
    if (engine::Button* confirm = _confirmButton.Get())
    {
        _confirmClick = confirm->OnClick.Join([this] { Confirm(); });
    }
    LockGroup();
    MakeViewHidden();
}

void WagonUpgradePopup::Show(int level)
{
    SaveDataManager* save = SaveDataManager::Instance();
    if (save == nullptr || !save->IsTutorialFinished())
    {
        return;
    }
    Init(level);
    // Undoes the deactivation by MakeViewHidden before the animation starts.
    GetGameObject().SetActive(true);
    PopupAnimation::OpenDialog(*this, &WagonUpgradePopup::UnlockGroup);
}

void WagonUpgradePopup::Close()
{
    LockGroup();
    PopupAnimation::CloseDialog(*this, &WagonUpgradePopup::MakeViewHidden);
}

void WagonUpgradePopup::Init(int level)
{
    SetLabel(_currentLevelText, level);
    SetLabel(_newDamageText, level * GameConstants::BaseUnitWagonDamage);
    // One level's worth less than the new damage: at level 3 the texts show three and two times
    // the base, at level 1 the old value is 0.
    SetLabel(_oldDamageText, level * GameConstants::BaseUnitWagonDamage - GameConstants::BaseUnitWagonDamage);
}

void WagonUpgradePopup::Confirm()
{
    Close();
}

void WagonUpgradePopup::LockGroup()
{
    PopupAnimation::Lock(_canvasGroup.Get());
}

void WagonUpgradePopup::UnlockGroup()
{
    PopupAnimation::Unlock(_canvasGroup.Get());
}

void WagonUpgradePopup::MakeViewHidden()
{
    PopupAnimation::Hide(_canvasGroup.Get(), PopupAnimation::ContentOf(_contentRect));
    GetGameObject().SetActive(false);
}
} // namespace Velmora
