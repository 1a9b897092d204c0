/*
 * Implements the vector operations that divide by a length, a product of lengths or a squared
 * length, each testing for the degenerate case first.
 */
#include "engine/core/Vector3.h"

#include <algorithm>

namespace engine
{
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // A negative maxDistance skips the reach test, because its square would be positive, and steps
    // away from the target instead.
    if (sqrDistance == 0.0f || (maxDistance >= 0.0f && sqrDistance <= maxDistance * maxDistance))
    {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + delta / distance * maxDistance;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    const auto denominator =
        static_cast<float>(std::sqrt(static_cast<double>(from.SqrMagnitude() * to.SqrMagnitude())));
    if (denominator < 1e-15f)
    {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(cosine))) * 57.29578f;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    const float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength)
    {
        return v / std::sqrt(sqrLength) * maxLength;
    }
    return v;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal)
{
    const float sqrLength = planeNormal.SqrMagnitude();
    if (sqrLength < 1.17549435e-38f)
    {
        return v;
    }
    // Dividing by the squared length lets the normal have other lengths than 1: v (3, 4, 0) with
    // normal (0, 2, 0) gives 8 / 4 = 2 and leaves (3, 0, 0).
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    const float unsignedAngle = Angle(from, to);
    // Right to Up gives +90 about Forward and -90 about Back; a zero dot counts as positive.
    const float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}
} // namespace engine
