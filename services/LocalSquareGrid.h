#pragma once
// Our own square grid for the grid and path-finding package: a lattice of walkable nodes generated in place on the
// grid's scene object, centred on it, with node (x, y) at ((2x + 1 - W) r, 0, (2y + 1 - H) r) locally.

#include "services/SquareGrid.h"

#include <memory>
#include <vector>

namespace services
{
class LocalSquareGrid final : public SquareGrid
{
  public:
    // Builds a fresh lattice of width × depth walkable nodes without cell objects; the previous nodes go.
    // A size or radius that is not positive logs a warning and leaves the grid empty.
    void Generate(int width, int depth, float nodeRadius);
    // Empties one entry of the node list, as the package does for a node left out of a scan.
    void ClearNode(int index);

    [[nodiscard]] std::span<GridNode* const> Nodes() const override { return _nodes; }
    [[nodiscard]] int Width() const override { return _width; }
    [[nodiscard]] int Depth() const override { return _depth; }
    [[nodiscard]] float NodeRadius() const override { return _nodeRadius; }
    [[nodiscard]] GridNode* GetNode(int x, int y) const override;
    [[nodiscard]] GridNode* GetNodeByIndex(int index) const override;
    [[nodiscard]] GridCoordinates CoordinatesOf(int index) const override;
    [[nodiscard]] engine::Vector3 NodePosition(const GridNode& node) const override;
    [[nodiscard]] std::vector<GridNode*> GetNeighbours(const GridNode& node) const override;

  private:
    void Clear();

    std::vector<std::unique_ptr<GridNode>> _storage;
    // The node list as handed out: the stored nodes in index order, null where an entry was emptied.
    std::vector<GridNode*> _nodes;
    int _width = 0;
    int _depth = 0;
    float _nodeRadius = 0.5f;
};
} // namespace services
