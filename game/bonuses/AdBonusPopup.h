#pragma once
// The level scene's bonus dialog, shared by the bonus offers (collect through a rewarded video, or cancel) and
// the active-bonus entries (what the bonus in force does). Opens and closes in 0.25 s with a fade and a scale.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace Velmora
{
class AdBonusPopup : public engine::Component
{
  public:
    static constexpr float AnimTime = 0.25f;

    // scene references
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _cancelButtonText;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _contentRect;

    // Either callback may be empty: its button is then hidden. Replaces the texts and callbacks of an earlier
    // showing.
    void Show(const std::string& title, const std::string& description, std::function<void()> onCollect,
              std::function<void()> onCancel, const std::string& cancelButtonText);
    void Close();

    void Start() override;

  private:
    void Collect();
    void Cancel();
    void LockGroup();
    void UnlockGroup();
    void MakeViewHidden();

    std::function<void()> _onCollect;
    std::function<void()> _onCancel;
    std::vector<engine::Subscription> _buttonJoins;
};
} // namespace Velmora
