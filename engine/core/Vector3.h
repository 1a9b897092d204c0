#pragma once
// Small value types for positions and directions: Vector2 and Vector3, passed by value.

#include <cmath>

namespace engine
{
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Lengths at or below this normalise to zero.
    static constexpr float NormalizeEpsilon = 1e-5f;
    // Squared distance below which two vectors count as the same point (and a vector as zero).
    static constexpr float EqualitySqrEpsilon = 9.9999994e-11f;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;

    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] Vector3 Normalized() const
    {
        const float length = Magnitude();
        return length > NormalizeEpsilon ? *this / length : Zero();
    }

    // Zero-direction test: squared length below the tolerance (9.9999994e-11 unless a caller needs 1e-10).
    [[nodiscard]] constexpr bool IsNearlyZero(float sqrTolerance = EqualitySqrEpsilon) const
    {
        return SqrMagnitude() < sqrTolerance;
    }
    [[nodiscard]] static constexpr bool NearlyEqual(Vector3 a, Vector3 b, float sqrTolerance = EqualitySqrEpsilon)
    {
        return (a - b).SqrMagnitude() < sqrTolerance;
    }

    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // The part of v along the normal removed; a (nearly) zero normal leaves v unchanged.
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Moves at most maxDistance toward the target and lands exactly on it when within reach.
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Angle in degrees between two directions: arccos of the clamped dot over the product of the lengths, in
    // single precision, × 57.29578; 0 when that product is below 1e-15.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to);
    [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

constexpr Vector3 operator*(float s, Vector3 v)
{
    return v * s;
}
} // namespace engine
