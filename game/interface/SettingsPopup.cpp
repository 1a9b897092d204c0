/*
 * Ties the settings dialog's buttons and toggles to the sound player and the adverts, and opens
 * and closes it. Start joins the listeners and then puts the dialog into its closed state. Show
 * hides the banner and MakeViewHidden asks for it again, so the two calls have to stay paired. The
 * mute state itself is kept by the sound player's sources, not here.
 */
#include "game/interface/SettingsPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/interface/PopupAnimation.h"
#include "game/interface/SFXManager.h"

namespace Velmora
{
void SettingsPopup::Start()
{
    if (engine::Button* confirm = _confirmButton.Get())
    {
        _confirmClick = confirm->OnClick.Join([this] { Confirm(); });
    }
    if (engine::Button* close = _closeButton.Get())
    {
        _closeClick = close->OnClick.Join([this] { Close(); });
    }
    if (engine::Button* manage = _manageButton.Get())
    {
        _manageClick = manage->OnClick.Join([this] { ShowConsentForm(); });
    }
    if (engine::Toggle* music = _musicToggle.Get())
    {
        _musicChange = music->OnValueChanged.Join([this](bool isOn) { OnMusicToggleChanged(isOn); });
    }
    if (engine::Toggle* sfx = _sfxToggle.Get())
    {
        _sfxChange = sfx->OnValueChanged.Join([this](bool isOn) { OnSFXToggleChanged(isOn); });
    }
    // The dialog starts closed. MakeViewHidden also asks for the banner, so that request goes out
    // once here, before any opening.
    LockGroup();
    MakeViewHidden();
}

void SettingsPopup::Show()
{
    GetGameObject().SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
    {
        ads->HideBannerAd();
    }
    // The requirement is read once per opening, not while the dialog stays open.
    if (engine::GameObject* privacy = _privacyParent.Get())
    {
        // The privacy block is switched on or off before the animation starts, so the dialog opens
        // with its final content.
        privacy->SetActive(AdsManager::IsPrivacyOptionsRequired());
    }
    PopupAnimation::OpenDialog(*this, &SettingsPopup::UnlockGroup);
}

void SettingsPopup::Close()
{
    // Locking comes first, ahead of the closing animation. The banner is not requested here but in
    // MakeViewHidden, which is handed over as the callback.
    LockGroup();
    PopupAnimation::CloseDialog(*this, &SettingsPopup::MakeViewHidden);
}

void SettingsPopup::Confirm()
{
    Close();
}

void SettingsPopup::ShowConsentForm()
{
    if (AdsManager* ads = AdsManager::Instance())
    {
        ads->OpenPrivacyOptions();
    }
}

void SettingsPopup::OnMusicToggleChanged(bool isOn)
{
    if (SFXManager* sfx = SFXManager::Instance())
    {
        // The toggle reports "on" and the source takes "muted", so the value is inverted:
        // switching music on calls MuteEnv(false).
        sfx->MuteEnv(!isOn);
    }
}

void SettingsPopup::OnSFXToggleChanged(bool isOn)
{
    if (SFXManager* sfx = SFXManager::Instance())
    {
        sfx->MuteSFX(!isOn);
    }
}

void SettingsPopup::LockGroup()
{
    PopupAnimation::Lock(_canvasGroup.Get());
}

void SettingsPopup::UnlockGroup()
{
    PopupAnimation::Unlock(_canvasGroup.Get());
}

void SettingsPopup::MakeViewHidden()
{
    if (AdsManager* ads = AdsManager::Instance())
    {
        ads->ShowBannerAd();
    }
    PopupAnimation::Hide(_canvasGroup.Get(), PopupAnimation::ContentOf(_contentRect));
    GetGameObject().SetActive(false);
}
} // namespace Velmora
