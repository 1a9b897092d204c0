/*
 * Computes each easing curve in closed form, without state and without clamping its input.
 * EvaluateEase picks the formula; the three bounce curves are all built from OutBounce by
 * mirroring and halving it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
constexpr float HalfPi = std::numbers::pi_v<float> * 0.5f;

// Four parabolas of equal steepness, each shifted to its own low point and raised to meet the next
// at 1. For t = 0.5 the second applies: t becomes about -0.045, and the result is 0.0156 + 0.75 =
// 0.7656.
float OutBounce(float t)
{
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1)
    {
        return n1 * t * t;
    }
    if (t < 2.0f / d1)
    {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1)
    {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

float Cube(float t)
{
    return t * t * t;
}
} // namespace

float EvaluateEase(Ease ease, float t)
{
    constexpr float c1 = BackOvershoot;
    constexpr float c2 = BackOvershoot * 1.525f;
    constexpr float c3 = BackOvershoot + 1.0f;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        // An "out" curve is its "in" curve turned around, 1 - in(1 - t): t = 0.25 gives 1 - 0.5625
        // = 0.4375.
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no step there.
        return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) * 0.5f;
    case Ease::InCubic:
        return Cube(t);
    case Ease::OutCubic:
        return 1.0f - Cube(1.0f - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(2.0f - 2.0f * t) * 0.5f;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return (1.0f - std::cos(t * std::numbers::pi_v<float>)) * 0.5f;
    case Ease::InBack:
        // Dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        return c3 * Cube(t) - c1 * t * t;
    case Ease::OutBack:
        return 1.0f + c3 * Cube(t - 1.0f) + c1 * (t - 1.0f) * (t - 1.0f);
    case Ease::InOutBack: {
        const float u = 2.0f * t;
        if (t < 0.5f)
        {
            return u * u * ((c2 + 1.0f) * u - c2) * 0.5f;
        }
        // Runs from -1 to 0 over the second half, so the result ends at exactly 1.
        const float v = u - 2.0f;
        return (v * v * ((c2 + 1.0f) * v + c2) + 2.0f) * 0.5f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only with a value outside the enumeration.
    return t;
}
} // namespace engine
