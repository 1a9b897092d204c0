#pragma once
// The dialog shown when the train has no valid move left: its one button pays a gold reward, repairs the saved
// level layout and reloads the level. Reached through UIManager.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Velmora
{
class ReloadLevelPopup : public engine::Component
{
  public:
    static constexpr float AnimTime = 0.25f;
    static constexpr int GoldRewardAmount = 150;

    void Show();
    void Close();

    // set in the scene
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _contentRect;

    void Start() override;

  private:
    void LockGroup();
    void UnlockGroup();
    void MakeViewHidden();
    void Confirm();

    engine::Subscription _confirmClick;
};
} // namespace Velmora
