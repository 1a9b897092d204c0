#pragma once
// The settings dialog, opened from the top panel: music and effect mutes for this scene, the privacy options
// when the consent client asks for them, and the banner advert hidden while it is open.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Toggle;
} // namespace engine

namespace Velmora
{
class SettingsPopup : public engine::Component
{
  public:
    static constexpr float AnimTime = 0.25f;

    void Show();
    void Close();

    // set in the scene
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Toggle> _musicToggle;
    engine::Ref<engine::Toggle> _sfxToggle;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _contentRect;
    // Shown only when privacy options are required at the moment the dialog opens.
    engine::Ref<engine::GameObject> _privacyParent;
    engine::Ref<engine::Button> _manageButton;

    void Start() override;

  private:
    void LockGroup();
    void UnlockGroup();
    void MakeViewHidden();
    void Confirm();
    void ShowConsentForm();
    void OnMusicToggleChanged(bool isOn);
    void OnSFXToggleChanged(bool isOn);

    engine::Subscription _confirmClick;
    engine::Subscription _closeClick;
    engine::Subscription _manageClick;
    engine::Subscription _musicChange;
    engine::Subscription _sfxChange;
};
} // namespace Velmora
