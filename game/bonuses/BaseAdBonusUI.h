#pragma once
// Base of the two interface elements that show a bonus: the interface offer (AdBonusUI) and the entry of the
// active-bonus panel (AdBonusStatusUI). It holds the bonus, shows its icon and routes its button's clicks.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/bonuses/BonusIcon.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

namespace Velmora
{
class AdBonus;

class BaseAdBonusUI : public engine::Component
{
  public:
    // scene references
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _iconSymbol;
    engine::Ref<engine::Button> _button;

    // The bonus the element shows.
    std::shared_ptr<AdBonus> TimeAdBonus;

    // Stores the bonus, shows the icon and adds the callback to the button's click listeners.
    void Init(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon, std::function<void()> onClick);
    // The number of the bonus's active text: the income factor for the triple-income bonus, otherwise the
    // percentage the bonus adds ((value - 1) x 100).
    [[nodiscard]] int GetBonusValue() const;
    // The same number for any bonus.
    [[nodiscard]] static int GetBonusValue(const AdBonus& bonus);

  protected:
    BaseAdBonusUI() = default;

  private:
    std::vector<engine::Subscription> _clickJoins;
};
} // namespace Velmora
