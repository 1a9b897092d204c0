#pragma once
// Sets up the rail-grid prototype when its first frame begins: marks the rail nodes of the square grid on its own
// object walkable, flags the bends of the track and hands the grid to the train.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/SquareGrid.h"

namespace Velmora
{
class Train;

class GridController : public engine::Component
{
  public:
    // scene settings
    engine::Ref<Train> _train;

    void Start() override;

    // Walkable flags from the cells' rail flags, then the corner flags of the walkable cells.
    void SetupGrid();
    // A walkable node with exactly two walkable edge neighbours, one beside it in x and one in y: a bend of the
    // track, not a straight run, a dead end or a junction.
    [[nodiscard]] bool IsCornerNode(int x, int y) const;

  private:
    engine::Ref<services::SquareGrid> _grid;
};
} // namespace Velmora
