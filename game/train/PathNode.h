#pragma once
// One recorded pose of the locomotive on its way, kept by the wagon chain.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Velmora
{
struct PathNode
{
    engine::Vector3 Position;
    engine::Quaternion Rotation;

    PathNode() = default;
    PathNode(engine::Vector3 position, engine::Quaternion rotation) : Position(position), Rotation(rotation) {}
};
} // namespace Velmora
