#pragma once
// Perspective camera component. The first enabled camera tagged "MainCamera" (or else the first enabled one)
// is the main camera. Screen points are in pixels with (0, 0) at the bottom left, y up.

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine
{
class Camera final : public Component
{
  public:
    [[nodiscard]] static Camera* Main();

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    [[nodiscard]] float Aspect() const;
    // x, y in pixels; z is the distance in front of the camera (negative when behind).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
};
} // namespace engine
