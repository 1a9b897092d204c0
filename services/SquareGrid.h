#pragma once
// The grid and path-finding package's square grid as the game sees it: a component holding a lattice of nodes in
// one list, with walkability, lookups by coordinates and index, neighbour queries and world positions.
// Implemented by LocalSquareGrid.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "services/GridNode.h"

#include <span>
#include <vector>

namespace services
{
// Column and row of a node: x grows along the grid's right axis, y along its forward axis.
struct GridCoordinates
{
    int x = 0;
    int y = 0;

    bool operator==(const GridCoordinates&) const = default;
};

class SquareGrid : public engine::Component
{
  public:
    // Every entry of the node list in index order (x + width × y); an entry may be empty (null).
    [[nodiscard]] virtual std::span<GridNode* const> Nodes() const = 0;
    // The generated size in nodes; 0 before the grid is generated.
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Depth() const = 0;
    // Half the distance between neighbouring nodes, in the grid's own units.
    [[nodiscard]] virtual float NodeRadius() const = 0;

    // The entry at (x, y), or null when it is empty or outside the grid.
    [[nodiscard]] virtual GridNode* GetNode(int x, int y) const = 0;
    // The entry with that index, or null when it is empty or out of range.
    [[nodiscard]] virtual GridNode* GetNodeByIndex(int index) const = 0;
    // x = index mod width, y = index div width; (-1, -1) before the grid is generated or for a negative index.
    [[nodiscard]] virtual GridCoordinates CoordinatesOf(int index) const = 0;
    // The grid object's transform applied to the node's local position.
    [[nodiscard]] virtual engine::Vector3 NodePosition(const GridNode& node) const = 0;
    // The walkable nodes among the four edge neighbours, in the order +x, +y, -x, -y.
    [[nodiscard]] virtual std::vector<GridNode*> GetNeighbours(const GridNode& node) const = 0;
};
} // namespace services
