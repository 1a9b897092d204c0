/*
 * Checks the texts shown for bonuses, both while they are on offer and while they are active. The
 * functions are static and work from the bonus's type, duration and value alone, so no world or
 * scene object is set up. Rows of bonus data are paired with the exact wording expected.
 */
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/BaseAdBonusUI.h"
#include "game/bonuses/BaseAdBonusesUIController.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Velmora::AdBonus;
using Velmora::AdBonusType;
using Velmora::BaseAdBonusesUIController;
using Velmora::BaseAdBonusUI;

TEST(BaseAdBonusesUIController, OfferTextsGiveEachTypesTitleAndTheInstantGoldItsAmount)
{
    struct Case
    {
        AdBonusType type;
        float duration;
        float value;
        const char* title;
        const char* description;
    };
    // A multiplier of 2 reads as a 100% increase, while the income multiplier is shown as it is,
    // 3x. The strength offer gives its time in seconds, the other timed offers in minutes. Gold
    // keeps a fraction if it has one: 450 and 12.5.
    const Case cases[] = {
        {AdBonusType::SpeedBoost, 120.0f, 2.0f, "Speed Boost", "Increase train speed by 100% for 2 minutes"},
        {AdBonusType::StrengthBoost, 60.0f, 2.0f, "Strength Boost", "Increase wagon strength by 100% for 60 seconds"},
        {AdBonusType::InstantGold, 0.0f, 450.0f, "Instant Gold", "Get 450 gold instantly"},
        {AdBonusType::InstantGold, 0.0f, 12.5f, "Instant Gold", "Get 12.5 gold instantly"},
        {AdBonusType::FreeCart, 0.0f, 0.0f, "Free Wagon", "Get a free wagon of your highest owned level"},
        {AdBonusType::TripleIncome, 120.0f, 3.0f, "Triple Income", "Multiply your income by 3x for 2 minutes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        const AdBonus bonus(c.type, c.duration, c.value);
        EXPECT_EQ(BaseAdBonusesUIController::Title(c.type), c.title);
        EXPECT_EQ(BaseAdBonusesUIController::OfferDescription(bonus), c.description);
    }
}

TEST(BaseAdBonusesUIController, ActiveTextsCarryTheBonusValueAndItsWholeMinutes)
{
    struct Case
    {
        AdBonusType type;
        float duration;
        float value;
        // The number put into the text: for the speed and strength boosts the gain in percent, (2
        // - 1) x 100 = 100, and for the triple income the multiplier itself, 3.
        int bonusValue;
        const char* text;
    };
    // Here strength is given in minutes too, unlike in its offer text. The 240-second row matches
    // a 120-second boost extended once, and 90 seconds read as 2 min.
    const Case cases[] = {
        {AdBonusType::SpeedBoost, 120.0f, 2.0f, 100, "Train speed increased by 100% for 2 min."},
        {AdBonusType::SpeedBoost, 240.0f, 2.0f, 100, "Train speed increased by 100% for 4 min."},
        {AdBonusType::StrengthBoost, 60.0f, 2.0f, 100, "Wagon strength increased by 100% for 1 min."},
        {AdBonusType::StrengthBoost, 90.0f, 2.0f, 100, "Wagon strength increased by 100% for 2 min."},
        {AdBonusType::TripleIncome, 120.0f, 3.0f, 3, "Income multiplied by 3x for 2 min."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const AdBonus bonus(c.type, c.duration, c.value);
        EXPECT_EQ(BaseAdBonusUI::GetBonusValue(bonus), c.bonusValue);
        EXPECT_EQ(BaseAdBonusesUIController::ActiveDescription(bonus), c.text);
    }
    // The instant bonuses have no active text.
    EXPECT_EQ(BaseAdBonusesUIController::ActiveDescription(AdBonus(AdBonusType::InstantGold, 0.0f, 450.0f)), "");
    EXPECT_EQ(BaseAdBonusesUIController::ActiveDescription(AdBonus(AdBonusType::FreeCart, 0.0f, 0.0f)), "");
}
} // namespace
