// The level build sequence of GridManager: three steps in three consecutive frames.

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
namespace
{
// Larger grids than this are refused as broken data.
constexpr int MaxGridSide = 256;
} // namespace

// The train reference may come back empty; the build goes on without it and checks it only when
// the train is due to be placed.
void GridManager::Start()
{
    _trainController = GetWorld().FindFirstObjectByType<TrainController>();
    StartCoroutine(LoadCurrentLevel());
}

// Runs the build as a coroutine, so its locals, the block count among them, survive the two frame
// waits. The order matters: step 1 indexes the cells step 0 created, and step 2 looks for a
// corner, which InitCorners has to mark first.
engine::Routine GridManager::LoadCurrentLevel()
{
    // Step 0: cells and occupants.
    const int levelNumber = GetWorld().ActiveSceneBuildIndex();
    const int resourcesLeft = InitializeLevel(levelNumber);
    // InitializeLevel returns 0 both for refused data and for a level without blocks, so the
    // emptied array, not the count, tells that the build failed.
    if (_gridArray.empty())
    {
        co_return;
    }
    co_await engine::NextFrame{};

    // Step 1: index the cells, mark the corners, store the level's resource count.
    const std::vector<BaseGrid*> allGrids = LoadGridDataFromScene();
    // Raw pointers must not be kept over the coming frame wait. Held as references, cells
    // destroyed in between come back null in step 2 and are left out.
    std::vector<engine::Ref<BaseGrid>> cells(allGrids.begin(), allGrids.end());
    InitCorners();
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SetLevelResources(resourcesLeft);
    }
    co_await engine::NextFrame{};

    // Step 2: place the train and announce the level.
    std::vector<BaseGrid*> liveCells;
    liveCells.reserve(cells.size());
    for (const auto& cell : cells)
    {
        if (BaseGrid* live = cell.Get())
        {
            liveCells.push_back(live);
        }
    }
    BaseGrid* start = GetValidStartGridForTrain(liveCells);
    BaseGrid* next = GetNextClockwiseRail(start);
    if (start == nullptr || next == nullptr)
    {
        engine::Log::Error("No valid start cell for the train on this level!");
        co_return;
    }
    if (TrainController* train = _trainController.Get())
    {
        train->InitTrain(start, next);
    }
    // Listeners hear nothing when the level data was refused or no start pair was found. A missing
    // train alone does not hold the announcement back.
    OnLevelLoaded.Raise();
}

// Creates the occupant under the cell, lifts it to standing height and tells it its owner before
// the cell registers it, so AddEntity receives an occupant that already knows its place. Returns
// null if nothing was created, leaving the cell untouched. The body lives in this source file, so
// other source files cannot instantiate it.
template <class T> T* GridManager::PlaceOccupant(const engine::Template<T>& occupantTemplate, BaseGrid& cell)
{
    T* occupant = GetWorld().Instantiate(occupantTemplate, &cell.GetTransform());
    if (occupant == nullptr)
    {
        return nullptr;
    }
    occupant->GetTransform().SetPosition(cell.GetTransform().Position() + engine::Vector3{0.0f, OccupantHeight, 0.0f});
    occupant->SetOwnerGrid(&cell);
    cell.AddEntity(occupant, true);
    return occupant;
}

int GridManager::InitializeLevel(int levelNumber)
{
    std::optional<LevelGridData> data = GetLevelState(levelNumber);
    // The size is checked before it is copied to the grid or used to build cells. A side of 1 to
    // 256 passes; 0 or 257 drops the data, which then takes the same path as a level that was not
    // found.
    if (data.has_value() &&
        (data->Width <= 0 || data->Height <= 0 || data->Width > MaxGridSide || data->Height > MaxGridSide))
    {
        engine::Log::Error("Level " + std::to_string(levelNumber) + " has an impossible size " +
                           std::to_string(data->Width) + " x " + std::to_string(data->Height) + ".");
        data.reset();
    }
    if (!data.has_value())
    {
        engine::Log::Error("Level data not found!");
        if (engine::GameObject* message = _levelErrorMessage.Get())
        {
            message->SetActive(true);
        }
        _gridArray.clear();
        return 0;
    }
    gridWidth = data->Width;
    gridHeight = data->Height;
    InitGrid();

    int blocks = 0;
    // Nothing returns from inside the record loop, so the flag is lowered again after it whatever
    // the records hold. An early return added there would leave it raised.
    _isPlacingLevel = true;
    // Stands in for a level without records: the loop then runs zero times and every cell stays as
    // InitGrid made it.
    const std::vector<GridCellData> noCells;
    for (const GridCellData& record : data->InitialState.has_value() ? *data->InitialState : noCells)
    {
        BaseGrid* cell = CellAt(record.XCoordinate, record.YCoordinate);
        if (cell == nullptr)
        {
            engine::Log::Warning("Cell record (" + std::to_string(record.XCoordinate) + ", " +
                                 std::to_string(record.YCoordinate) + ") lies outside the grid and is skipped.");
            continue;
        }
        const std::string type = record.EntityType.value_or(std::string());
        if (type == CellType::Rail)
        {
            CreateRailEntityAddTo(cell, false);
        }
        else if (type == CellType::Resource)
        {
            for (const ResourceTemplate& resource : _resourceTemplates)
            {
                // The first template with the record's type id wins. An id with no template leaves
                // the cell without a block and the count unchanged.
                if (resource.resourceTypeId == record.ResourceTypeId)
                {
                    if (PlaceOccupant(resource.prefab, *cell) != nullptr)
                    {
                        ++blocks;
                    }
                    break;
                }
            }
        }
        else if (type == CellType::UpgradeHouse)
        {
            PlaceOccupant(UpgradeHouseTemplate, *cell);
        }
        else if (type == CellType::SellHouse)
        {
            PlaceOccupant(SellHouseTemplate, *cell);
        }
        // Cells without a type and both house types count as inner. The match is on part of the
        // name, so a new type containing "House" would be marked too, while "Rail" and "Resource"
        // are not.
        if (type.empty() || type.find("House") != std::string::npos)
        {
            cell->SetAsInnerGrid(false);
        }
    }
    _isPlacingLevel = false;
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        // The data is moved away here, so nothing after this line may read it; the size was copied
        // to the grid's own fields earlier.
        save->SaveLevelState(std::make_shared<LevelGridData>(std::move(*data)));
    }
    return blocks;
}

// Rebuilds the array, the dictionary and the rail list from the cells found under the parent,
// replacing what they held. A cell whose coordinates fall outside the grid is not indexed but is
// still in the returned list.
std::vector<BaseGrid*> GridManager::LoadGridDataFromScene()
{
    std::vector<BaseGrid*> cells;
    if (engine::Transform* parent = _gridsParent.Get())
    {
        for (engine::Transform* child : parent->Children())
        {
            if (BaseGrid* cell = child->GetGameObject().GetComponent<BaseGrid>())
            {
                cells.push_back(cell);
            }
        }
    }
    _gridArray.assign(static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight), {});
    GridDictionary.clear();
    _railEntities.clear();
    for (BaseGrid* cell : cells)
    {
        const Coordinates c = cell->coordinates;
        if (c.x < 0 || c.y < 0 || c.x >= gridWidth || c.y >= gridHeight)
        {
            continue;
        }
        // Columns lie one after another: with a height of 7, cell (2, 3) goes to 2 * 7 + 3 = 17.
        _gridArray[static_cast<std::size_t>(c.x) * static_cast<std::size_t>(gridHeight) +
                   static_cast<std::size_t>(c.y)] = cell;
        GridDictionary[c] = cell;
        RailEntity* rail = nullptr;
        if (cell->TryGetRailEntity(rail))
        {
            _railEntities.emplace_back(rail);
        }
    }
    AssignNeighbors();
    return cells;
}

// Takes the first corner cell in list order and goes two rails back, so that the train starts
// short of a corner. Other corners are not tried if that one gives no rail, and a level without a
// corner gives null.
BaseGrid* GridManager::GetValidStartGridForTrain(const std::vector<BaseGrid*>& allGrids) const
{
    for (BaseGrid* cell : allGrids)
    {
        if (cell->isCornerGrid)
        {
            return GetPreviousCounterClockwiseRail(GetPreviousCounterClockwiseRail(cell));
        }
    }
    return nullptr;
}
} // namespace Velmora
