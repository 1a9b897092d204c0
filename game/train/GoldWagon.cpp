/*
 * Finds the coin pile once; GoldStack() returns null before Start.
 */
#include "game/train/GoldWagon.h"

#include "engine/scene/GameObject.h"

namespace Velmora
{
void GoldWagon::Start()
{
    _goldStack = GetComponentInChildren<Velmora::GoldStack>(true);
}
} // namespace Velmora
