/*
 * Maps boxes to grid cells and keeps each cell's item list in a linear-probing hash table. RangeOf
 * turns a box into cell coordinates, and Insert and Remove walk that range, packing each
 * coordinate triple into a key that picks the first slot to probe. The table size, _shift and
 * _used must stay in step, which Reset, Grow and FindOrAdd see to. An item has to be removed with
 * the same range it was inserted with, or entries stay behind in cells the new range misses.
 */
#include "engine/physics/SpatialHash.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine
{
namespace
{
// Cell coordinates fit in 21 bits each so that a cell's key is one 64-bit word.
constexpr std::int32_t CoordinateLimit = (1 << 20) - 1;
constexpr std::size_t InitialSlots = 1024;
} // namespace

SpatialHash::SpatialHash(float cellSize)
{
    Reset(cellSize);
}

bool SpatialHash::Reset(float cellSize)
{
    // Written as a negated comparison so that NaN is refused too; a refused size leaves the table
    // as it was.
    if (!(cellSize > 0.0f) || !std::isfinite(cellSize))
    {
        return false;
    }
    _cellSize = cellSize;
    _inverseCellSize = 1.0f / cellSize;
    _cells.clear();
    _cells.resize(InitialSlots);
    // The size must be a power of two: 1024 slots give a shift of 54, which leaves a 10-bit slot
    // index.
    _shift = 64 - std::countr_zero(InitialSlots);
    _used = 0;
    return true;
}

std::int32_t SpatialHash::CoordinateOf(float value) const
{
    // Floor, not truncation: with cells of 2, the value -1 scales to -0.5 and belongs to cell -1,
    // not 0.
    const float scaled = std::floor(value * _inverseCellSize);
    // NaN fails this comparison and lands on the lower limit, so the cast below never sees a value
    // outside int32.
    if (!(scaled > static_cast<float>(-CoordinateLimit)))
    {
        return -CoordinateLimit;
    }
    if (scaled > static_cast<float>(CoordinateLimit))
    {
        return CoordinateLimit;
    }
    return static_cast<std::int32_t>(scaled);
}

SpatialHash::CellRange SpatialHash::RangeOf(Vector3 min, Vector3 max) const
{
    return {CoordinateOf(min.x), CoordinateOf(min.y), CoordinateOf(min.z),
            CoordinateOf(max.x), CoordinateOf(max.y), CoordinateOf(max.z)};
}

std::uint64_t SpatialHash::KeyOf(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const auto bits = [](std::int32_t v) {
        // The offset makes each coordinate positive: -1048575 becomes 1 and 1048575 becomes
        // 2097151, the largest 21-bit value.
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v + CoordinateLimit + 1)) & 0x1FFFFFu;
    };
    return (bits(x) << 42) | (bits(y) << 21) | bits(z);
}

std::size_t SpatialHash::SlotOf(std::uint64_t key) const
{
    // Fibonacci hashing: the top bits of the product depend on every bit of the key.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> _shift);
}

const SpatialHash::Cell* SpatialHash::Find(std::uint64_t key) const
{
    // Masking wraps the probe around the end. The search ends because FindOrAdd always leaves some
    // slots unused.
    const std::size_t mask = _cells.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask)
    {
        const Cell& cell = _cells[slot];
        if (!cell.used)
        {
            return nullptr;
        }
        if (cell.key == key)
        {
            return &cell;
        }
    }
}

SpatialHash::Cell& SpatialHash::FindOrAdd(std::uint64_t key)
{
    // Grows before passing 70 percent full: 1024 slots hold at most 716 cells. Growing moves the
    // cells, so a returned reference lasts only until the next call.
    if ((_used + 1) * 10 > _cells.size() * 7)
    {
        Grow();
    }
    const std::size_t mask = _cells.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask)
    {
        Cell& cell = _cells[slot];
        if (!cell.used)
        {
            cell.used = true;
            cell.key = key;
            ++_used;
            return cell;
        }
        if (cell.key == key)
        {
            return cell;
        }
    }
}

void SpatialHash::Grow()
{
    std::vector<Cell> old(_cells.size() * 2);
    old.swap(_cells);
    // Twice the slots need one more index bit, so every key must be placed afresh.
    --_shift;
    const std::size_t mask = _cells.size() - 1;
    for (Cell& cell : old)
    {
        if (!cell.used)
        {
            continue;
        }
        std::size_t slot = SlotOf(cell.key);
        while (_cells[slot].used)
        {
            slot = (slot + 1) & mask;
        }
        _cells[slot] = std::move(cell);
    }
}

void SpatialHash::Insert(std::uint32_t item, const CellRange& range)
{
    for (std::int32_t x = range.minX; x <= range.maxX; ++x)
    {
        for (std::int32_t y = range.minY; y <= range.maxY; ++y)
        {
            for (std::int32_t z = range.minZ; z <= range.maxZ; ++z)
            {
                FindOrAdd(KeyOf(x, y, z)).items.push_back(item);
            }
        }
    }
}

void SpatialHash::Remove(std::uint32_t item, const CellRange& range)
{
    for (std::int32_t x = range.minX; x <= range.maxX; ++x)
    {
        for (std::int32_t y = range.minY; y <= range.maxY; ++y)
        {
            for (std::int32_t z = range.minZ; z <= range.maxZ; ++z)
            {
                // Cells are never erased from the table, so a cell once found stays at its slot.
                auto* cell = const_cast<Cell*>(Find(KeyOf(x, y, z)));
                if (cell == nullptr)
                {
                    continue;
                }
                auto& items = cell->items;
                const auto it = std::find(items.begin(), items.end(), item);
                if (it != items.end())
                {
                    *it = items.back();
                    // Filling the gap with the last item avoids shifting the rest, but changes the
                    // order within the cell.
                    items.pop_back();
                }
            }
        }
    }
}
} // namespace engine
