#pragma once
// The heads-up panel at the foot of a level: the speed and capacity upgrade buttons with their levels and prices,
// and the placeholder kept free while the banner advert shows. It holds no game state of its own.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine
{
class Button;
class Text;
} // namespace engine

namespace Velmora
{
class BottomPanel : public engine::Component
{
  public:
    // Once the tutorial is finished, each upgrade button is pressable exactly when the player can pay for it;
    // before that the tutorial's steps set them and this does nothing.
    void UpdateButtonInteractivity();
    // Refresh one button's "lvl {0}" and price labels and punch the button.
    void UpdateSpeedLevelText();
    void UpdateCapacityLevelText();
    // Shows or hides the banner placeholder (the advert manager calls it).
    void SetBannerAdArea(bool isActive);

    // set in the scene
    engine::Ref<engine::Button> _speedButton;
    engine::Ref<engine::Button> _capacityButton;
    engine::Ref<engine::Text> _speedLevelText;
    engine::Ref<engine::Text> _capacityLevelText;
    engine::Ref<engine::Text> _speedCostText;
    engine::Ref<engine::Text> _capacityCostText;
    engine::Ref<engine::Transform> _bannerAdArea;

    // Both buttons' rest scale: the speed button's local scale when the panel woke.
    [[nodiscard]] engine::Vector3 InitialScale() const { return _initialScale; }

    // The rest scale is read on waking, so the game manager's first frame can punch the buttons whichever of the
    // two first frames comes first.
    void Awake() override;
    void Start() override;

  private:
    void CheckButtonInteractivity();
    void Punch(engine::Transform& button) const;

    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    engine::Subscription _goldChange;
    engine::Subscription _speedClick;
    engine::Subscription _capacityClick;
};
} // namespace Velmora
