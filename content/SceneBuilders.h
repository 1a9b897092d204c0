#pragma once
// Small builders for scene objects, shared by the scenes: meshed parts, empty holders and box colliders, and the
// colours the level's models share.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

#include <optional>
#include <string>

namespace engine
{
class BoxCollider;
class GameObject;
} // namespace engine

namespace content
{
// A child object with a mesh, placed and sized locally.
engine::GameObject* Part(engine::GameObject& parent, std::string name, engine::MeshKind mesh,
                         const engine::MaterialPtr& material, engine::Vector3 position, engine::Vector3 scale);
// An empty child object at the parent's origin.
engine::GameObject* Holder(engine::GameObject& parent, std::string name);
// A box collider on the object; its centre stays at the origin unless one is given.
engine::BoxCollider* AddBox(engine::GameObject& object, engine::Vector3 size, bool trigger,
                            std::optional<engine::Vector3> center = std::nullopt);

// The colours the level's models and effects share.
namespace SceneColours
{
inline constexpr engine::Color Gold = engine::Color::FromRgb(0xFFD34D);
inline constexpr engine::Color Steel = engine::Color::FromRgb(0xC9CED6);
inline constexpr engine::Color DarkWood = engine::Color::FromRgb(0x6B4B32);
inline constexpr engine::Color Slate = engine::Color::FromRgb(0x2E3A4C);
} // namespace SceneColours
} // namespace content
