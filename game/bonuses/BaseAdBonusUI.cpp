/*
 * Stores the bonus, fills whichever of the icon parts are assigned, and turns a bonus's value into
 * the whole number its active text shows.
 */
#include "game/bonuses/BaseAdBonusUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonuses/AdBonus.h"

namespace Velmora
{
void BaseAdBonusUI::Init(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon, std::function<void()> onClick)
{
    TimeAdBonus = std::move(bonus);
    if (engine::Image* image = _icon.Get())
    {
        image->color = icon.color;
    }
    if (engine::Text* symbol = _iconSymbol.Get())
    {
        symbol->text = icon.symbol;
    }
    if (engine::Button* button = _button.Get(); button != nullptr && onClick)
    {
        // Call Init once per element: a second call adds another listener beside the first, and
        // one click would run both.
        _clickJoins.push_back(button->OnClick.Join(std::move(onClick)));
    }
}

int BaseAdBonusUI::GetBonusValue() const
{
    return TimeAdBonus != nullptr ? GetBonusValue(*TimeAdBonus) : 0;
}

int BaseAdBonusUI::GetBonusValue(const AdBonus& bonus)
{
    // The text for this kind reads "multiplied by", so a value of 3.0 is shown as 3.
    if (bonus.BonusType() == AdBonusType::TripleIncome)
    {
        return static_cast<int>(bonus.BonusValue());
    }
    return static_cast<int>(bonus.BonusValue() - 1.0f) * 100;
}
} // namespace Velmora
