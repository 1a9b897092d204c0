#pragma once
// The wagon that carries the coin pile.

#include "game/train/BaseWagon.h"

namespace Velmora
{
class GoldWagon : public BaseWagon
{
};
} // namespace Velmora
