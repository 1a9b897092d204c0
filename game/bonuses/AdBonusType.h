#pragma once
// The kinds of rewarded bonus; the numbers are part of the analytics vocabulary and of the offers' tables.

namespace Velmora
{
enum class AdBonusType : int
{
    SpeedBoost = 0,
    StrengthBoost = 1,
    InstantGold = 2,
    FreeCart = 3,
    TripleIncome = 4,
};
} // namespace Velmora
