/*
 * Runs a single dialog that is reused for each showing. Show stores the two callbacks, fills the
 * texts, decides which buttons are visible and starts the opening; a button press then takes its
 * callback, runs it and closes the dialog. Start joins the buttons once, so the listeners stay the
 * same while the callbacks behind them change.
 */
#include "game/bonuses/AdBonusPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/interface/PopupAnimation.h"

namespace Velmora
{
namespace
{

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text)
{
    if (engine::Text* shown = label.Get())
    {
        shown->text = text;
    }
}
} // namespace

void AdBonusPopup::Start()
{
    if (engine::Button* cancel = _cancelButton.Get())
    {
        _buttonJoins.push_back(cancel->OnClick.Join([this] { Cancel(); }));
    }
    if (engine::Button* collect = _collectButton.Get())
    {
        _buttonJoins.push_back(collect->OnClick.Join([this] { Collect(); }));
    }
    // Until the first Show the dialog is locked, hidden and inactive.
    LockGroup();
    MakeViewHidden();
}

void AdBonusPopup::Show(const std::string& title, const std::string& description, std::function<void()> onCollect,
                        std::function<void()> onCancel, const std::string& cancelButtonText)
{
    _onCollect = std::move(onCollect);
    _onCancel = std::move(onCancel);
    SetLabel(_titleText, title);
    SetLabel(_descriptionText, description);
    SetLabel(_cancelButtonText, cancelButtonText);
    if (engine::Button* collect = _collectButton.Get())
    {
        collect->GetGameObject().SetActive(static_cast<bool>(_onCollect));
        if (_onCollect)
        {
            // Looked at once per showing: a video that becomes ready while the popup is open does not enable it.
            const AdsManager* ads = AdsManager::Instance();
            // Without an AdsManager the button stays visible but cannot be pressed.
            collect->SetInteractable(ads != nullptr && ads->IsRewardedAdReady());
        }
    }
    if (engine::Button* cancel = _cancelButton.Get())
    {
        cancel->GetGameObject().SetActive(static_cast<bool>(_onCancel));
    }
    GetGameObject().SetActive(true);
    PopupAnimation::OpenDialog(*this, &AdBonusPopup::UnlockGroup);
}

void AdBonusPopup::Close()
{
    // The lock comes before the closing animation; MakeViewHidden, handed over here, deactivates
    // the object.
    LockGroup();
    PopupAnimation::CloseDialog(*this, &AdBonusPopup::MakeViewHidden);
}

void AdBonusPopup::Collect()
{
    // The exchange empties the member before the call, so a second press finds nothing to run and
    // each callback runs at most once per showing.
    if (auto callback = std::exchange(_onCollect, nullptr))
    {
        callback();
    }
    Close();
}

void AdBonusPopup::Cancel()
{
    // One-shot as in Collect. The unused _onCollect stays stored until the next Show replaces it.
    if (auto callback = std::exchange(_onCancel, nullptr))
    {
        callback();
    }
    Close();
}

void AdBonusPopup::LockGroup()
{
    PopupAnimation::Lock(_canvasGroup.Get());
}

void AdBonusPopup::UnlockGroup()
{
    PopupAnimation::Unlock(_canvasGroup.Get());
}

void AdBonusPopup::MakeViewHidden()
{
    PopupAnimation::Hide(_canvasGroup.Get(), PopupAnimation::ContentOf(_contentRect));
    GetGameObject().SetActive(false);
}
} // namespace Velmora
