#pragma once
// A wagon type without behaviour of its own; the game never makes one.

#include "game/train/BaseWagon.h"

namespace Velmora
{
class LastCheckerWagon : public BaseWagon
{
};
} // namespace Velmora
