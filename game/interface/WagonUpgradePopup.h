#pragma once
// The dialog shown when a merge reaches a unit-wagon level never reached before (once the tutorial is finished):
// the new level and the damage per hit before and after. Reached through UIManager.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace Velmora
{
class WagonUpgradePopup : public engine::Component
{
  public:
    static constexpr float AnimTime = 0.25f;

    // Does nothing while the tutorial is unfinished.
    void Show(int level);
    void Close();

    // set in the scene
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::Ref<engine::Text> _oldDamageText;
    engine::Ref<engine::Text> _newDamageText;
    engine::Ref<engine::Text> _currentLevelText;

    void Start() override;

  private:
    void LockGroup();
    void UnlockGroup();
    void MakeViewHidden();
    void Init(int level);
    void Confirm();

    engine::Subscription _confirmClick;
};
} // namespace Velmora
