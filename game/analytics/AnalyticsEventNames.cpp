/*
 * Builds the bonus event names from a fixed prefix, a name looked up by the bonus type's number
 * and a suffix for the stage.
 */
#include "game/analytics/AnalyticsEventNames.h"

#include <array>

namespace Velmora
{
namespace
{
// The position in the table is the numeric value of AdBonusType, so reordering either one changes
// which name is sent.
constexpr std::array<std::string_view, 5> BonusNames = {"Speed_Boost", "Strength_Boost", "Instant_Gold", "Free_Wagon",
                                                        "Triple_Income"};

std::string BonusEventName(AdBonusType bonusType, std::string_view suffix)
{
    std::string name = "Bonus_";
    name += AnalyticsEventNames::GetBonusNormalizedName(bonusType);
    name += suffix;
    return name;
}
} // namespace

std::string_view AnalyticsEventNames::GetBonusNormalizedName(AdBonusType bonusType)
{
    // Unsigned, so that negative values fall outside the table too.
    const auto index = static_cast<unsigned>(static_cast<int>(bonusType));
    // For example, -1 becomes 4294967295 and fails the bound, while 2 gives Instant_Gold.
    return index < BonusNames.size() ? BonusNames[index] : "Unknown_Bonus";
}

std::string AnalyticsEventNames::BonusAvailable(AdBonusType adBonusType)
{
    return BonusEventName(adBonusType, "_Available");
}

std::string AnalyticsEventNames::BonusPopupShown(AdBonusType adBonusType)
{
    return BonusEventName(adBonusType, "_Shown");
}

std::string AnalyticsEventNames::BonusActivated(AdBonusType adBonusType)
{
    return BonusEventName(adBonusType, "_Activated");
}
} // namespace Velmora
