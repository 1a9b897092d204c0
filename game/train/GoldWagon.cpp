#include "game/train/GoldWagon.h"

namespace Velmora
{
void GoldWagon::Start()
{
    _goldStack = GetComponentInChildren<Velmora::GoldStack>(true);
}
} // namespace Velmora
