#pragma once
// Scalar helpers with the exact thresholds the game relies on, and float → int conversions that saturate at
// the 32-bit limits (NaN gives 0) instead of overflowing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine
{
struct Mathf
{
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = 0.0174532924f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // |a - b| < max(1e-6 × max(|a|, |b|), 8 × Epsilon).
    [[nodiscard]] static bool Approximately(float a, float b)
    {
        return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    [[nodiscard]] static constexpr float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static constexpr int Clamp(int value, int min, int max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    [[nodiscard]] static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Moves at most maxDelta toward the target, landing exactly on it.
    [[nodiscard]] static float MoveTowards(float current, float target, float maxDelta)
    {
        return std::fabs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
    }
    // value wrapped into [0, length).
    [[nodiscard]] static float Repeat(float value, float length)
    {
        return Clamp(value - std::floor(value / length) * length, 0.0f, length);
    }
    // Signed shortest difference from one angle to another, in (-180, 180] degrees.
    [[nodiscard]] static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
        {
            delta -= 360.0f;
        }
        return delta;
    }

    // conversions to int (single precision in, saturating)
    [[nodiscard]] static std::int32_t SaturateToInt(double value)
    {
        if (std::isnan(value))
        {
            return 0;
        }
        if (value >= 2147483647.0)
        {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (value <= -2147483648.0)
        {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(value);
    }
    [[nodiscard]] static std::int32_t CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }
    [[nodiscard]] static std::int32_t FloorToInt(float value) { return SaturateToInt(std::floor(value)); }
    [[nodiscard]] static std::int32_t TruncateToInt(float value) { return SaturateToInt(std::trunc(value)); }
    // Nearest integer, a value exactly halfway going to the even neighbour (12.5 → 12, 13.5 → 14).
    [[nodiscard]] static std::int32_t RoundToInt(float value) { return SaturateToInt(RoundHalfToEven(value)); }
    [[nodiscard]] static std::int32_t RoundToInt(double value) { return SaturateToInt(RoundHalfToEven(value)); }
    [[nodiscard]] static float RoundHalfToEven(float value)
    {
        return static_cast<float>(RoundHalfToEven(static_cast<double>(value)));
    }
    [[nodiscard]] static double RoundHalfToEven(double value)
    {
        if (!std::isfinite(value))
        {
            return value;
        }
        const double floor = std::floor(value);
        const double fraction = value - floor;
        if (fraction > 0.5)
        {
            return floor + 1.0;
        }
        if (fraction < 0.5)
        {
            return floor;
        }
        return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    }
};
} // namespace engine
