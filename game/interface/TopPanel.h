#pragma once
// The heads-up panel at the top of a level: the gold counter and the settings button (bound in the scene).

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class Text;
} // namespace engine

namespace Velmora
{
class TopPanel : public engine::Component
{
  public:
    // Shows the saved gold and punches the label.
    void UpdateGoldText();

    // set in the scene
    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Button> _settingsButton;

    void Start() override;

  private:
    engine::Subscription _goldChange;
};
} // namespace Velmora
