/*
 * Turns rows of text into a live grid with an object for each kept cell, a controller and a train,
 * so that a test can draw its track. The constructor makes the objects and wires them together but
 * steps no frame, which leaves the test free to change the train's settings first; Begin then runs
 * the one frame in which they set themselves up. Drive sets the moving flag and lets time pass, so
 * it belongs after Begin.
 */
#include "tests/game/prototype/RailGridScene.h"

#include "tests/game/prototype/TrainProbe.h"

#include <cstddef>

namespace testing_support
{
RailGridScene::RailGridScene(const std::vector<std::string>& rows, float nodeRadius)
{
    const int depth = static_cast<int>(rows.size());
    // The first row sets the width for the whole grid, so no later row may be shorter.
    _width = depth > 0 ? static_cast<int>(rows.front().size()) : 0;
    engine::GameObject* gridObject = _world->CreateGameObject("Grid");
    _grid = gridObject->AddComponent<services::LocalSquareGrid>();
    _grid->Generate(_width, depth, nodeRadius);
    _controller = gridObject->AddComponent<Velmora::GridController>();

    _train = _world->CreateGameObject("Train")->AddComponent<Velmora::Train>();
    _train->_wagonTemplate = engine::Template<engine::GameObject>(
        "Wagon", [](engine::GameObject& root) -> engine::GameObject* { return &root; });
    _controller->_train = _train.Get();

    for (int y = 0; y < depth; ++y)
    {
        // Text is read top down but y grows upwards, so the rows are taken in reverse: with three
        // rows, y = 0 reads rows[2] and y = 2 reads rows[0].
        const std::string& row = rows[static_cast<std::size_t>(depth - 1 - y)];
        for (int x = 0; x < _width; ++x)
        {
            const char mark = row[static_cast<std::size_t>(x)];
            if (mark == 'x')
            {
                _grid->ClearNode(Index(x, y));
                continue;
            }
            engine::GameObject* cellObject = _world->CreateGameObject("Cell");
            cellObject->GetTransform().SetPosition(_grid->NodePosition(*_grid->GetNode(x, y)));
            _grid->GetNode(x, y)->SetCellObject(cellObject);
            if (mark != '?')
            {
                cellObject->AddComponent<Velmora::GridCell>()->_isRail = mark == '#' || mark == 'S';
            }
            if (mark == 'S')
            {
                _train->_startNodeId = Index(x, y);
            }
        }
    }
}

void RailGridScene::Begin()
{
    _world.Step(1);
}

void RailGridScene::Drive(float seconds)
{
    Velmora::TrainProbe::Start(*_train);
    _world.StepSeconds(seconds);
}

engine::Vector3 RailGridScene::NodePosition(int x, int y)
{
    return _grid->NodePosition(*_grid->GetNode(x, y));
}

Velmora::GridCell* RailGridScene::Cell(int x, int y)
{
    const services::GridNode* node = _grid->GetNode(x, y);
    engine::GameObject* cellObject = node != nullptr ? node->CellObject() : nullptr;
    return cellObject != nullptr ? cellObject->GetComponent<Velmora::GridCell>() : nullptr;
}
} // namespace testing_support
