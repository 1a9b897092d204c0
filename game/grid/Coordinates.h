#pragma once
// Integer cell coordinates on the level grid: x is the column (east), y the row (south).

#include <cstddef>
#include <functional>

namespace Velmora
{
struct Coordinates
{
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Coordinates&) const = default;
};

struct CoordinatesHash
{
    std::size_t operator()(const Coordinates& c) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(c.x) << 32) ^ static_cast<unsigned>(c.y));
    }
};
} // namespace Velmora
