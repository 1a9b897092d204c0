/*
 * Builds rotations from angles, axes and directions, blends between them, and turns them back into
 * Euler angles. Inputs in degrees become half angles in radians, and results are mostly passed
 * through Normalized so that rounding does not build up. Zero directions and zero-length
 * quaternions fall back to the identity. Because q and -q are the same rotation, the blending and
 * comparing functions look at the sign of the dot product first. Euler and EulerAngles share one
 * axis order and must be changed together.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr float DegToRad = 0.017453292f;
constexpr float RadToDeg = 57.29578f;

// Brings an angle into [0, 360). fmod keeps the sign of its input, so -90 stays -90 and then
// becomes 270.
float Wrap360(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
    {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360.0f, which would fall outside the
    // range; this brings it back to 0.
    if (wrapped >= 360.0f)
    {
        wrapped -= 360.0f;
    }
    return wrapped;
}
} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    const Quaternion qx = AngleAxis(degrees.x, Vector3::Right());
    const Quaternion qy = AngleAxis(degrees.y, Vector3::Up());
    const Quaternion qz = AngleAxis(degrees.z, Vector3::Forward());
    // The rightmost factor acts on a vector first, so this order means z, then x, then y.
    // EulerAngles relies on it.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    // A quaternion holds the half angle because it acts on a vector twice, as q * v * inverse(q).
    // 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    const float half = degrees * DegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    const float dot = Vector3::Dot(a, b);
    // Near -1 both the cross product and 1 + dot approach zero, so the formula below would have no
    // usable axis.
    if (dot < -0.999999f)
    {
        // Opposite directions: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // The cross product with Right vanishes when a lies along x; Up is then perpendicular to
        // it.
        if (axis.SqrMagnitude() < 1e-6f)
        {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion up to scale, so normalizing avoids trigonometry. Right to up gives (0, 0, 1, 1),
    // which becomes 90 degrees about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f)
    {
        // Looking straight up or down: any right vector perpendicular to forward will do.
        r = Vector3::Cross(Vector3::Forward(), f).Normalized();
        if (r.SqrMagnitude() == 0.0f)
        {
            r = Vector3::Right();
        }
    }
    // f and r are perpendicular unit vectors, so u already has unit length. It replaces the given
    // up, which need not be perpendicular to forward.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    const float trace = m00 + m11 + m22;
    // Each branch takes the root for a component that is not near zero and divides by s, four
    // times that component. The trace equals 4w² - 1, so a positive one means |w| > 0.5; otherwise
    // the largest diagonal entry picks x, y or z.
    if (trace > 0.0f)
    {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    else if (m11 > m22)
    {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    else
    {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value treats q and -q as one rotation, and the cap at 1 keeps rounding from
    // pushing acos out of its domain.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * RadToDeg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const Quaternion q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                       a.w + (b.w * sign - a.w) * t};
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

// A t outside [0, 1] continues past the ends along the same arc.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    if (cosine < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // sinTheta approaches zero for close rotations, so they are blended linearly, which differs
    // little at this size.
    if (cosine > 0.9995f)
    {
        const Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return q.Normalized();
    }
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    if (std::fabs(Dot(from, to)) > 0.999999f)
    {
        return to;
    }
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle)
    {
        return to;
    }
    // Equal rotations have returned already, so angle is not zero here. With 90 degrees to go and
    // a limit of 30, t is 1/3.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f)
    {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of Euler(): q = qy * qx * qz, so with R its matrix, row 1 is (cos x sin z, cos x cos z, -sin x).
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    // Equals |cos x|, since the z terms square and add up to 1. It is never negative, so ex lies
    // in [-90, 90] before wrapping, and -30 comes out as 330.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    if (cosX > 1e-3f)
    {
        ex = std::atan2(sinX, cosX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(m10, m11);
    }
    else
    {
        // Gimbal lock (x at ±90°): y and z turn about the same axis; put the whole turn into y.
        ex = std::copysign(1.5707964f, sinX);
        // With z set to zero, y takes the combined turn: Euler(90, 50, 20) reads back as (90, 30,
        // 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    return {Wrap360(ex * RadToDeg), Wrap360(ey * RadToDeg), Wrap360(ez * RadToDeg)};
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    const Vector3 u{x, y, z};
    // Expanded form of q * v * inverse(q) that needs two cross products. It holds only for a unit
    // quaternion.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}
} // namespace engine
