#pragma once
// A rail-grid prototype set up from a picture: rows of text, the top row the grid's last row (world +Z up the
// page, +X to the right). '#' rail, 'S' the rail start node, '.' ground, '?' a cell object without a cell,
// 'x' an emptied node entry. The grid, its controller and the train wait for Begin to take their first frame.

#include "engine/scene/GameObject.h"
#include "game/prototype/GridCell.h"
#include "game/prototype/GridController.h"
#include "game/prototype/Train.h"
#include "services/LocalSquareGrid.h"
#include "tests/support/TestWorld.h"

#include <string>
#include <vector>

namespace testing_support
{
class RailGridScene
{
  public:
    explicit RailGridScene(const std::vector<std::string>& rows, float nodeRadius = 0.5f);

    // The first frame: the controller sets the grid up and places the train.
    void Begin();
    // Sets the train moving and steps frames of 1/60 s for the given seconds.
    void Drive(float seconds);

    [[nodiscard]] TestWorld& World() { return _world; }
    [[nodiscard]] services::LocalSquareGrid& Grid() { return *_grid; }
    [[nodiscard]] Velmora::GridController& Controller() { return *_controller; }
    [[nodiscard]] Velmora::Train& Train() { return *_train; }
    [[nodiscard]] int Index(int x, int y) const { return x + _width * y; }
    [[nodiscard]] engine::Vector3 NodePosition(int x, int y);
    [[nodiscard]] Velmora::GridCell* Cell(int x, int y);

  private:
    TestWorld _world;
    int _width = 0;
    engine::Ref<services::LocalSquareGrid> _grid;
    engine::Ref<Velmora::GridController> _controller;
    engine::Ref<Velmora::Train> _train;
};
} // namespace testing_support
