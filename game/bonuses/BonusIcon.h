#pragma once
// The drawn icon of a bonus type: a coloured tile with a short symbol on it.

#include "engine/core/Color.h"

#include <string>

namespace Velmora
{
struct BonusIcon
{
    engine::Color color = engine::Color::White();
    std::string symbol;
};
} // namespace Velmora
