#pragma once
// Column-major 4x4 matrix for the renderer: model placement, camera view and projection in GL conventions.
// The engine's space is left-handed (+z forward); View() turns it into GL's right-handed eye space.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <array>

namespace engine
{
struct Matrix4
{
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    [[nodiscard]] static Matrix4 Identity() { return {}; }
    // Translation, rotation and scale, applied scale first.
    [[nodiscard]] static Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);
    // World to GL eye space for a camera at position looking along rotation * forward.
    [[nodiscard]] static Matrix4 View(Vector3 position, Quaternion rotation);
    // GL clip space from eye space; vertical field of view in degrees.
    [[nodiscard]] static Matrix4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

    [[nodiscard]] Matrix4 operator*(const Matrix4& o) const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 p) const;
    // Clip-space w of a point (positive in front of a perspective camera).
    [[nodiscard]] float ClipW(Vector3 p) const;

    [[nodiscard]] float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
};
} // namespace engine
