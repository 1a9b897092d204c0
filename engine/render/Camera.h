#pragma once
// Perspective camera component. The first enabled camera tagged "MainCamera" (or else the first enabled one)
// is the main camera. Screen points are in pixels with (0, 0) at the bottom left, y up. The camera looks along
// its transform's forward (+z); ViewMatrix and ProjectionMatrix give the same picture in OpenGL conventions.

#include "engine/core/Color.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/render/Matrix4x4.h"
#include "engine/scene/Component.h"

namespace engine
{
class Camera final : public Component
{
  public:
    [[nodiscard]] static Camera* Main();

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::FromRgb(0x87C6E8);

    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Vector3 Forward() const;
    // x, y in pixels; z is the distance in front of the camera (negative when behind).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;

    // World to OpenGL eye space (right-handed, looking down -z): the z axis is mirrored, so triangles that wind
    // with cross(b - a, c - a) outwards (our meshes) appear clockwise on screen: draw with glFrontFace(GL_CW).
    [[nodiscard]] Matrix4x4 ViewMatrix() const;
    // OpenGL perspective for the current screen aspect.
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};
} // namespace engine
