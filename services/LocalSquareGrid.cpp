/*
 * _storage owns the nodes and _nodes hands out raw pointers to them, both filled row by row so
 * that a node's index is x + width * y. Lookups, coordinates and neighbours all rest on that
 * order. Generating again destroys the nodes, so pointers obtained earlier must not be kept across
 * it.
 */
#include "services/LocalSquareGrid.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstddef>

namespace services
{
void LocalSquareGrid::Generate(int width, int depth, float nodeRadius)
{
    Clear();
    // The negated comparison also rejects a NaN radius, which "nodeRadius <= 0" would let through.
    if (width <= 0 || depth <= 0 || !(nodeRadius > 0.0f))
    {
        engine::Log::Warning("Square grid not generated: size and node radius must be positive.");
        return;
    }
    _width = width;
    _depth = depth;
    _nodeRadius = nodeRadius;
    _storage.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth));
    for (int y = 0; y < depth; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Nodes lie two radii apart around the origin: width 3 and radius 0.5 give x = -1, 0,
            // 1.
            const engine::Vector3 local{static_cast<float>(2 * x + 1 - width) * nodeRadius, 0.0f,
                                        static_cast<float>(2 * y + 1 - depth) * nodeRadius};
            _storage.push_back(std::make_unique<GridNode>(x + width * y, local));
            _nodes.push_back(_storage.back().get());
        }
    }
}

void LocalSquareGrid::ClearNode(int index)
{
    if (index >= 0 && index < static_cast<int>(_nodes.size()))
    {
        // The node itself stays in _storage, so pointers already handed out remain valid and the
        // other indices do not shift.
        _nodes[static_cast<std::size_t>(index)] = nullptr;
    }
}

void LocalSquareGrid::Clear()
{
    _nodes.clear();
    _storage.clear();
    _width = 0;
    _depth = 0;
}

GridNode* LocalSquareGrid::GetNode(int x, int y) const
{
    // Each axis is checked before the index is formed: with width 3, (-1, 1) would otherwise give
    // index 2, the end of the row before.
    if (x < 0 || y < 0 || x >= _width || y >= _depth)
    {
        return nullptr;
    }
    return GetNodeByIndex(x + _width * y);
}

GridNode* LocalSquareGrid::GetNodeByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(_nodes.size()))
    {
        return nullptr;
    }
    return _nodes[static_cast<std::size_t>(index)];
}

GridCoordinates LocalSquareGrid::CoordinatesOf(int index) const
{
    if (_width <= 0 || index < 0)
    {
        return {-1, -1};
    }
    // With width 3, index 5 gives (2, 1).
    return {index % _width, index / _width};
}

engine::Vector3 LocalSquareGrid::NodePosition(const GridNode& node) const
{
    return GetTransform().TransformPoint(node.LocalPosition());
}

std::vector<GridNode*> LocalSquareGrid::GetNeighbours(const GridNode& node) const
{
    static constexpr std::array<GridCoordinates, 4> Offsets{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    std::vector<GridNode*> neighbours;
    const GridCoordinates at = CoordinatesOf(node.Index());
    for (const GridCoordinates offset : Offsets)
    {
        GridNode* neighbour = GetNode(at.x + offset.x, at.y + offset.y);
        // Null covers both a place beyond the border and an emptied entry.
        if (neighbour != nullptr && neighbour->Walkable())
        {
            neighbours.push_back(neighbour);
        }
    }
    return neighbours;
}
} // namespace services
