#pragma once
// Base of the interface's two bonus controllers (the offer spawner and the active-bonus panel): the template of
// the element it makes, the icon of every bonus type, and the bonus texts.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/bonuses/AdBonusType.h"
#include "game/bonuses/BonusIcon.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Velmora
{
class AdBonus;
class BaseAdBonusUI;

class BaseAdBonusesUIController : public engine::Component
{
  public:
    // scene settings
    engine::Template<BaseAdBonusUI> _adBonusStatusUITemplate;
    std::map<AdBonusType, BonusIcon> _adBonusSprites;

    // Title and description of every bonus type.
    [[nodiscard]] static const std::map<AdBonusType, std::pair<std::string, std::string>>& AdBonusInfo();
    // The text shown for a timed bonus in force ("{0}" the bonus value, "{1}" its minutes).
    [[nodiscard]] static const std::map<AdBonusType, std::string>& ActiveAdBonusInfo();

    // The offer's description: the type's description, for the instant gold with its amount in place of "{0}".
    [[nodiscard]] static std::string OfferDescription(const AdBonus& bonus);
    // The active text of a timed bonus with its two numbers; empty for a type without one.
    [[nodiscard]] static std::string ActiveDescription(const AdBonus& bonus);
    // The enumerator's name ("SpeedBoost").
    [[nodiscard]] static std::string_view TypeName(AdBonusType type);
    // The type's title, or an empty text for a type outside the table.
    [[nodiscard]] static std::string Title(AdBonusType type);

    [[nodiscard]] BonusIcon GetAdBonusIcon(AdBonusType type) const;
    [[nodiscard]] const engine::Template<BaseAdBonusUI>& GetAdBonusUITemplate() const
    {
        return _adBonusStatusUITemplate;
    }

  protected:
    BaseAdBonusesUIController() = default;
};
} // namespace Velmora
