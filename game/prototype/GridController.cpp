/*
 * Turns the rail flags of the scene's cells into walkable flags on the grid, marks the bends and
 * then sets up the train. Data runs from cell to node in the first pass of SetupGrid and from node
 * back to cell in the second. The train comes last, because InitializeTrain plans its first step
 * at once and reads both kinds of flag.
 */
#include "game/prototype/GridController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/prototype/GridCell.h"
#include "game/prototype/Train.h"

#include <array>

namespace Velmora
{
namespace
{
// nullptr covers both a node without an object and an object without a cell.
GridCell* CellOf(const services::GridNode& node)
{
    const engine::GameObject* cellObject = node.CellObject();
    return cellObject != nullptr ? cellObject->GetComponent<GridCell>() : nullptr;
}
} // namespace

void GridController::Start()
{
    GetWorld().SetTargetFrameRate(60);
    _grid = GetComponent<services::SquareGrid>();
    if (!_grid)
    {
        engine::Log::Warning("Grid controller found no square grid on its object; nothing is set up.");
        return;
    }
    SetupGrid();
    if (Train* train = _train.Get())
    {
        train->InitializeTrain(_grid.Get());
    }
    else
    {
        engine::Log::Warning("Grid controller has no train to set up.");
    }
}

void GridController::SetupGrid()
{
    const services::SquareGrid* grid = _grid.Get();
    if (grid == nullptr)
    {
        return;
    }
    // A node whose cell object is missing or carries no cell is no rail.
    for (services::GridNode* node : grid->Nodes())
    {
        if (node != nullptr)
        {
            const GridCell* cell = CellOf(*node);
            node->SetWalkable(cell != nullptr && cell->IsRail());
        }
    }
    // A separate pass, because the bend test reads the walkable flags of neighbours that a single
    // pass would not have set yet.
    for (int x = 0; x < grid->Width(); ++x)
    {
        for (int y = 0; y < grid->Depth(); ++y)
        {
            const services::GridNode* node = grid->GetNode(x, y);
            if (node == nullptr || !node->Walkable())
            {
                continue;
            }
            if (GridCell* cell = CellOf(*node))
            {
                cell->SetAsCorner(IsCornerNode(x, y));
            }
        }
    }
}

bool GridController::IsCornerNode(int x, int y) const
{
    const services::SquareGrid* grid = _grid.Get();
    if (grid == nullptr)
    {
        return false;
    }
    const services::GridNode* node = grid->GetNode(x, y);
    if (node == nullptr || !node->Walkable())
    {
        return false;
    }
    static constexpr std::array<services::GridCoordinates, 4> Offsets{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
    int count = 0;
    bool besideInX = false;
    bool besideInY = false;
    for (const services::GridCoordinates offset : Offsets)
    {
        const services::GridNode* neighbour = grid->GetNode(x + offset.x, y + offset.y);
        if (neighbour == nullptr || !neighbour->Walkable())
        {
            continue;
        }
        ++count;
        besideInX = besideInX || offset.x != 0;
        besideInY = besideInY || offset.y != 0;
    }
    // Neighbours at (-1, 0) and (0, 1) make a bend; (-1, 0) and (1, 0) also count two but leave
    // besideInY false, so that is a straight run. A junction counts three or more.
    return count == 2 && besideInX && besideInY;
}
} // namespace Velmora
