#pragma once
// Unit quaternion for rotations. Euler angles are in degrees and apply z first, then x, then y.

#include "engine/core/Vector3.h"

namespace engine
{
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    [[nodiscard]] static Quaternion Euler(Vector3 degrees);
    [[nodiscard]] static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The shortest rotation that turns one direction into another.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Rotation whose forward (+z) is the given direction, keeping up as close to world up as possible.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    [[nodiscard]] static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    [[nodiscard]] static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations; 0 when |dot| > 0.999999.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    // Normalised linear interpolation, t clamped to [0, 1], along the shorter arc.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns at most maxDegrees toward the target along the shorter arc; takes the target outright when the two
    // are nearly equal (|dot| > 0.999999).
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    [[nodiscard]] Quaternion Normalized() const;
    // Euler angles in degrees, each in [0, 360); Euler(EulerAngles()) gives the same rotation back.
    [[nodiscard]] Vector3 EulerAngles() const;

    [[nodiscard]] Quaternion operator*(Quaternion o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    [[nodiscard]] Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};
} // namespace engine
