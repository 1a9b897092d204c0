#pragma once
// Broad phase of the physics world: a uniform grid of cubic cells kept in an open-addressed hash table; each
// cell lists the items (proxy indices) whose bounds reach into it. Cells keep their storage once made, so items
// that move back and forth over known ground cost no allocation.

#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine
{
class SpatialHash
{
  public:
    // Inclusive range of cell coordinates.
    struct CellRange
    {
        std::int32_t minX = 0;
        std::int32_t minY = 0;
        std::int32_t minZ = 0;
        std::int32_t maxX = -1;
        std::int32_t maxY = -1;
        std::int32_t maxZ = -1;

        bool operator==(const CellRange&) const = default;
        [[nodiscard]] std::int64_t CellCount() const
        {
            return static_cast<std::int64_t>(maxX - minX + 1) * (maxY - minY + 1) * (maxZ - minZ + 1);
        }
    };

    explicit SpatialHash(float cellSize = 2.0f);

    [[nodiscard]] float CellSize() const { return _cellSize; }
    // Empties the table and takes a new cell edge length (values that are not positive are refused).
    bool Reset(float cellSize);

    // Cells touched by the box [min, max]; coordinates far out are clamped to the grid's limits.
    [[nodiscard]] CellRange RangeOf(Vector3 min, Vector3 max) const;

    void Insert(std::uint32_t item, const CellRange& range);
    void Remove(std::uint32_t item, const CellRange& range);

    // Calls visit(item) for every item listed in the range's cells; an item that spans several of them is
    // reported once per cell. The visitor must not change the table.
    template <class Visit> void ForEachInRange(const CellRange& range, Visit&& visit) const;

    [[nodiscard]] std::size_t CellsInUse() const { return _used; }

  private:
    struct Cell
    {
        std::uint64_t key = 0;
        bool used = false;
        std::vector<std::uint32_t> items;
    };

    [[nodiscard]] static std::uint64_t KeyOf(std::int32_t x, std::int32_t y, std::int32_t z);
    [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const;
    [[nodiscard]] const Cell* Find(std::uint64_t key) const;
    Cell& FindOrAdd(std::uint64_t key);
    void Grow();
    [[nodiscard]] std::int32_t CoordinateOf(float value) const;

    float _cellSize = 2.0f;
    float _inverseCellSize = 0.5f;
    std::vector<Cell> _cells;
    std::size_t _used = 0;
    // 64 minus log2 of the table's size.
    int _shift = 54;
};

template <class Visit> void SpatialHash::ForEachInRange(const CellRange& range, Visit&& visit) const
{
    if (_used == 0)
    {
        return;
    }
    for (std::int32_t x = range.minX; x <= range.maxX; ++x)
    {
        for (std::int32_t y = range.minY; y <= range.maxY; ++y)
        {
            for (std::int32_t z = range.minZ; z <= range.maxZ; ++z)
            {
                if (const Cell* cell = Find(KeyOf(x, y, z)))
                {
                    for (const std::uint32_t item : cell->items)
                    {
                        visit(item);
                    }
                }
            }
        }
    }
}
} // namespace engine
