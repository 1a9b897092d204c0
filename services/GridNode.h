#pragma once
// One node of a square grid of the grid and path-finding package: its place in the grid's node list, its local
// position in the grid, whether it may be walked, and the scene object standing on it. Owned by its grid.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace services
{
class GridNode
{
  public:
    GridNode(int index, engine::Vector3 localPosition) : _index(index), _localPosition(localPosition) {}

    [[nodiscard]] int Index() const { return _index; }
    // Position in the grid object's own space; the grid turns it into a world position.
    [[nodiscard]] engine::Vector3 LocalPosition() const { return _localPosition; }

    [[nodiscard]] bool Walkable() const { return _walkable; }
    void SetWalkable(bool walkable) { _walkable = walkable; }

    // The scene object standing on the node, or null when none was placed or it is gone.
    [[nodiscard]] engine::GameObject* CellObject() const { return _cellObject.Get(); }
    void SetCellObject(engine::GameObject* cellObject) { _cellObject = cellObject; }

  private:
    int _index = 0;
    engine::Vector3 _localPosition;
    bool _walkable = true;
    engine::Ref<engine::GameObject> _cellObject;
};
} // namespace services
