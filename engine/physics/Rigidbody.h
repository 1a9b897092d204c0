#pragma once
// Marks its object (and the colliders on it and below it) as a moving body. Only contacts with at least one
// moving body are reported. The physics world moves nothing itself: bodies are placed by code and tweens.

#include "engine/scene/Component.h"

namespace engine
{
class Rigidbody final : public Component
{
  public:
    // Kept for code that asks; every body here is moved kinematically, whatever the flag says.
    bool isKinematic = true;

    void OnEnable() override;
    void OnDisable() override;
};
} // namespace engine
