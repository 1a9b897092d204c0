#pragma once
// 32-bit integer arithmetic that stops at the ends of the range instead of overflowing (gold, counters, levels).
// Float-to-int conversions saturate through engine::Mathf.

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

} // namespace Velmora
