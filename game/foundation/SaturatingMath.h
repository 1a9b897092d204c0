#pragma once
// 32-bit integer arithmetic that stops at the ends of the range instead of overflowing, and float-to-int
// conversions that do the same (NaN gives 0).

#include <cmath>
#include <cstdint>
#include <limits>

namespace Velmora
{
[[nodiscard]] constexpr int SaturateToInt(std::int64_t value)
{
    constexpr std::int64_t Min = std::numeric_limits<int>::min();
    constexpr std::int64_t Max = std::numeric_limits<int>::max();
    return static_cast<int>(value < Min ? Min : (value > Max ? Max : value));
}

[[nodiscard]] constexpr int SaturatingAdd(int a, int b)
{
    return SaturateToInt(static_cast<std::int64_t>(a) + b);
}

[[nodiscard]] constexpr int SaturatingSubtract(int a, int b)
{
    return SaturateToInt(static_cast<std::int64_t>(a) - b);
}

[[nodiscard]] constexpr int SaturatingMultiply(int a, int b)
{
    return SaturateToInt(static_cast<std::int64_t>(a) * b);
}

// Truncates toward zero, like a cast, but within the int range.
[[nodiscard]] inline int SaturatingFloatToInt(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// Rounds up, within the int range (the damage of a hit is rounded up).
[[nodiscard]] inline int SaturatingCeilToInt(double value)
{
    return SaturatingFloatToInt(std::ceil(value));
}
} // namespace Velmora
