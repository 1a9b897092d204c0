/*
 * Supplies the words and icons of the bonuses. Two fixed tables hold the texts for offers and for
 * bonuses in force; the description methods copy a template from them and replace its placeholders
 * with the bonus's numbers. A kind missing from a table yields an empty string, so callers need no
 * error path.
 */
#include "game/bonuses/BaseAdBonusesUIController.h"

#include "game/bonuses/AdBonus.h"
#include "game/bonuses/BaseAdBonusUI.h"

#include <charconv>
#include <cmath>

namespace Velmora
{
namespace
{
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the placeholder
    // cannot loop forever. In "Get {0} gold instantly" the match is at 4; after inserting "500"
    // the search continues at 7.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
    {
        text.replace(at, placeholder.size(), value);
    }
}

// A whole amount prints without a decimal part; anything else in its shortest exact form.
std::string NumberText(float value)
{
    // The bound keeps the cast well inside long long. 1500 prints as "1500", while 2.5 and
    // anything from a billion up go to to_chars.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
    {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end.
    const auto [end, code] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return code == std::errc() ? std::string(buffer, end) : std::string("0");
}
} // namespace

const std::map<AdBonusType, std::pair<std::string, std::string>>& BaseAdBonusesUIController::AdBonusInfo()
{
    // Built on the first call and kept, so the returned reference stays valid. Percentages and
    // durations are written out here, not read from the bonus: whoever changes a bonus's numbers
    // must change its text too.
    static const std::map<AdBonusType, std::pair<std::string, std::string>> info{
        {AdBonusType::SpeedBoost, {"Speed Boost", "Increase train speed by 100% for 2 minutes"}},
        {AdBonusType::StrengthBoost, {"Strength Boost", "Increase wagon strength by 100% for 60 seconds"}},
        {AdBonusType::InstantGold, {"Instant Gold", "Get {0} gold instantly"}},
        {AdBonusType::FreeCart, {"Free Wagon", "Get a free wagon of your highest owned level"}},
        {AdBonusType::TripleIncome, {"Triple Income", "Multiply your income by 3x for 2 minutes"}},
    };
    return info;
}

const std::map<AdBonusType, std::string>& BaseAdBonusesUIController::ActiveAdBonusInfo()
{
    // Only kinds that stay in force are listed. The status entry also uses a missing key as the
    // sign that there is nothing to open.
    static const std::map<AdBonusType, std::string> info{
        {AdBonusType::SpeedBoost, "Train speed increased by {0}% for {1} min."},
        {AdBonusType::StrengthBoost, "Wagon strength increased by {0}% for {1} min."},
        {AdBonusType::TripleIncome, "Income multiplied by {0}x for {1} min."},
    };
    return info;
}

std::string BaseAdBonusesUIController::Title(AdBonusType type)
{
    const auto found = AdBonusInfo().find(type);
    // Both calls return the same static map, which is what makes comparing the iterator with end()
    // valid.
    return found != AdBonusInfo().end() ? found->second.first : std::string();
}

std::string BaseAdBonusesUIController::OfferDescription(const AdBonus& bonus)
{
    const auto found = AdBonusInfo().find(bonus.BonusType());
    if (found == AdBonusInfo().end())
    {
        return {};
    }
    std::string text = found->second.second;
    // The gold amount is the only number filled in; the other offer texts have no placeholder.
    if (bonus.BonusType() == AdBonusType::InstantGold)
    {
        ReplaceAll(text, "{0}", NumberText(bonus.BonusValue()));
    }
    return text;
}

std::string BaseAdBonusesUIController::ActiveDescription(const AdBonus& bonus)
{
    const auto found = ActiveAdBonusInfo().find(bonus.BonusType());
    if (found == ActiveAdBonusInfo().end())
    {
        return {};
    }
    std::string text = found->second;
    // For triple income, a factor of 3 and a duration printed as 2 give "Income multiplied by 3x
    // for 2 min."
    ReplaceAll(text, "{0}", std::to_string(BaseAdBonusUI::GetBonusValue(bonus)));
    ReplaceAll(text, "{1}", std::to_string(bonus.GetBonusDurationInMinutes()));
    return text;
}

std::string_view BaseAdBonusesUIController::TypeName(AdBonusType type)
{
    // The literals live for the whole program, so the returned views stay valid. The line after
    // the switch catches numbers cast to the enum that match no kind.
    switch (type)
    {
    case AdBonusType::SpeedBoost:
        return "SpeedBoost";
    case AdBonusType::StrengthBoost:
        return "StrengthBoost";
    case AdBonusType::InstantGold:
        return "InstantGold";
    case AdBonusType::FreeCart:
        return "FreeCart";
    case AdBonusType::TripleIncome:
        return "TripleIncome";
    }
    return "Unknown";
}

BonusIcon BaseAdBonusesUIController::GetAdBonusIcon(AdBonusType type) const
{
    const auto found = _adBonusSprites.find(type);
    // A kind without a configured sprite still gets a visible icon, a grey one with a question
    // mark.
    return found != _adBonusSprites.end() ? found->second : BonusIcon{engine::Color::FromRgb(0x808080), "?"};
}
} // namespace Velmora
