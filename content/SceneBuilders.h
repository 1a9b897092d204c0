#pragma once
// Small builders for scene objects, shared by the scenes: meshed parts and empty holders under a parent.

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

#include <string>

namespace engine
{
class GameObject;
}

namespace content
{
// A child object with a mesh, placed and sized locally.
engine::GameObject* Part(engine::GameObject& parent, std::string name, engine::MeshKind mesh,
                         const engine::MaterialPtr& material, engine::Vector3 position, engine::Vector3 scale);
// An empty child object at the parent's origin.
engine::GameObject* Holder(engine::GameObject& parent, std::string name);
} // namespace content
