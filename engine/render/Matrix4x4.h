#pragma once
// 4×4 float matrix, column-major (m[column * 4 + row]) so it uploads to OpenGL as is. Used for the world
// matrices of renderers and the camera's view and projection.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine
{
struct Matrix4x4
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    // Translation × rotation × scale: scales first, then rotates, then moves.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    [[nodiscard]] static constexpr Matrix4x4 Scale(Vector3 s)
    {
        Matrix4x4 r;
        r.m[0] = s.x;
        r.m[5] = s.y;
        r.m[10] = s.z;
        return r;
    }
    // OpenGL-style perspective projection (eye space looks down -z; clip z in [-w, w]).
    [[nodiscard]] static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);

    [[nodiscard]] constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    [[nodiscard]] Matrix4x4 operator*(const Matrix4x4& o) const;
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const; // with the perspective divide
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 p) const;
    [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;
    [[nodiscard]] Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // General inverse; a singular matrix gives the identity.
    [[nodiscard]] Matrix4x4 Inverse() const;
};
} // namespace engine
