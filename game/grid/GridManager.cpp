/*
 * Builds the level's cells, steps along rings of rails and keeps the saved snapshot of the grid up
 * to date. InitGrid makes the cells and then links them through AssignNeighbors. Cells report
 * changes through MarkCellChanged; when a rail comes or goes, OnGridStateChanged has
 * RefreshLevelSnapshot reread the marked cells and hands the result to the save. Two index orders
 * are in use and must not be mixed: _gridArray runs column by column, the snapshot row by row.
 */
#include "game/grid/GridManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/TextResources.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace Velmora
{
// The ring is the distance to the nearest side, 0 on the outer edge. In a 10 x 8 grid, cell (7, 2)
// gives min(7, 2, 2, 5) = 2.
int GridManager::RingOf(int x, int y, int width, int height)
{
    return std::min({x, y, width - 1 - x, height - 1 - y});
}

engine::Vector3 GridManager::CellPosition(int x, int y) const
{
    return {spacing * static_cast<float>(x), 0.0f, -spacing * static_cast<float>(y)};
}

// Coordinates off the grid give nullptr, so AssignNeighbors and IsCornerNode can ask for places
// beyond the edge without checking first.
BaseGrid* GridManager::CellAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= gridWidth || y >= gridHeight)
    {
        return nullptr;
    }
    // Column by column: in a 10 x 8 grid, cell (3, 2) is at 3 * 8 + 2 = 26. InitGrid fills the
    // array by the same formula.
    const auto index = static_cast<std::size_t>(x) * static_cast<std::size_t>(gridHeight) + static_cast<std::size_t>(y);
    return index < _gridArray.size() ? _gridArray[index].Get() : nullptr;
}

BaseGrid* GridManager::RailCellAt(int x, int y) const
{
    BaseGrid* cell = CellAt(x, y);
    return cell != nullptr && cell->IsHaveRail() ? cell : nullptr;
}

BaseGrid* GridManager::GetGridWithDict(int x, int y) const
{
    const auto it = GridDictionary.find(Coordinates{x, y});
    return it != GridDictionary.end() ? it->second.Get() : nullptr;
}

// ---- level source ----

std::optional<LevelGridData> GridManager::GetLevelState(int levelNumber) const
{
    const std::optional<std::string> text =
        GetWorld().Resources().Load("LevelData/Level_" + std::to_string(levelNumber));
    std::optional<LevelGridData> file;
    if (text.has_value())
    {
        file = SaveDataSerializer::ReadLevel(*text, engine::JsonNaming::MemberNames).record;
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        const std::shared_ptr<LevelGridData> snapshot = save->CurrentLevelData();
        if (snapshot != nullptr && snapshot->LevelId == levelNumber)
        {
            // A snapshot of another size than its level cannot be repaired into that level.
            if (!file || (snapshot->Width == file->Width && snapshot->Height == file->Height))
            {
                // The repair works on a copy, so the record held by the save stays as it was. When
                // no level file could be read there is no size to compare with, and the snapshot
                // is taken as it is.
                LevelGridData repaired = *snapshot;
                FixLevelData(repaired);
                return repaired;
            }
            engine::Log::Warning("The saved snapshot of level " + std::to_string(levelNumber) + " has " +
                                 std::to_string(snapshot->Width) + " x " + std::to_string(snapshot->Height) +
                                 " cells where the level file has " + std::to_string(file->Width) + " x " +
                                 std::to_string(file->Height) + ": it is dropped and the level file used.");
        }
    }
    return file;
}

bool GridManager::HasRailsOnLayer(const LevelGridData& levelData, int layer) const
{
    if (!levelData.InitialState.has_value())
    {
        return false;
    }
    for (const GridCellData& cell : *levelData.InitialState)
    {
        if (cell.EntityType.has_value() && *cell.EntityType == CellType::Rail &&
            RingOf(cell.XCoordinate, cell.YCoordinate, levelData.Width, levelData.Height) == layer)
        {
            return true;
        }
    }
    return false;
}

// Rebuilds all cell records from the level's size and the outermost ring with a rail; whatever
// else the old records said is dropped. That ring becomes a full circuit of rails, each ring
// outside it gets the resource of the template with the same index, and the inside stays empty but
// for the two houses.
void GridManager::FixLevelData(LevelGridData& levelData) const
{
    const int width = levelData.Width;
    const int height = levelData.Height;
    const int templateCount = static_cast<int>(_resourceTemplates.size());
    // Used when no rail is found: with 4 templates, rings 0 to 3 hold resources and the rails go
    // on ring 4.
    int layer = templateCount;
    for (int r = 0; r < width / 2; ++r)
    {
        if (HasRailsOnLayer(levelData, r))
        {
            layer = r;
            break;
        }
    }
    // The houses stand in row height / 2, one column inside the west and east sides of the rails.
    // With rails on ring 2 of a 10 x 8 grid they are at (3, 4) and (6, 4).
    const Coordinates sellHouse{layer + 1, height / 2};
    const Coordinates upgradeHouse{width - layer - 2, height / 2};

    std::vector<GridCellData> cells;
    cells.reserve(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)));
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
        {
            GridCellData cell;
            cell.XCoordinate = x;
            cell.YCoordinate = y;
            const int ring = RingOf(x, y, width, height);
            // Houses are tested first and so win over rails and resources. If both fall on one
            // cell, as at x = 3 with a width of 7 and rails on ring 2, it becomes the sell house.
            if (Coordinates{x, y} == sellHouse)
            {
                cell.EntityType = CellType::SellHouse;
            }
            else if (Coordinates{x, y} == upgradeHouse)
            {
                cell.EntityType = CellType::UpgradeHouse;
            }
            else if (ring == layer)
            {
                cell.EntityType = CellType::Rail;
            }
            else if (ring < layer && ring < templateCount)
            {
                cell.EntityType = CellType::Resource;
                cell.ResourceTypeId = _resourceTemplates[static_cast<std::size_t>(ring)].resourceTypeId;
            }
            cells.push_back(std::move(cell));
        }
    }
    levelData.InitialState = std::move(cells);
}

// ---- cells ----

void GridManager::InitGrid()
{
    const int width = gridWidth;
    const int height = gridHeight;
    _gridArray.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), {});
    GridDictionary.clear();
    std::vector<bool> visited(_gridArray.size(), false);
    const auto index = [height](int x, int y) {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
    };

    // Spiral from (0, 0) heading east, turning east → south → west → north, so each ring is made clockwise
    // from its north-west corner before the next one inside.
    constexpr int HeadingX[4] = {1, 0, -1, 0};
    constexpr int HeadingY[4] = {0, 1, 0, -1};
    int heading = 0;
    int x = 0;
    int y = 0;
    engine::World& world = GetWorld();
    for (int step = 0; step < width * height; ++step)
    {
        BaseGrid* cell = world.Instantiate(_baseGridTemplate, _gridsParent.Get());
        if (cell != nullptr)
        {
            cell->GetTransform().SetPosition(CellPosition(x, y));
            _gridArray[index(x, y)] = cell;
            GridDictionary[Coordinates{x, y}] = cell;
        }
        // Marked even when no cell could be made, because the spiral turns at visited places and
        // would otherwise run into the gap later.
        visited[index(x, y)] = true;
        const int nextX = x + HeadingX[heading];
        const int nextY = y + HeadingY[heading];
        // Turns when the next place is off the grid or already visited. A 3 x 2 grid is walked as
        // (0, 0), (1, 0), (2, 0), (2, 1), (1, 1), (0, 1).
        if (nextX < 0 || nextY < 0 || nextX >= width || nextY >= height || visited[index(nextX, nextY)])
        {
            heading = (heading + 1) % 4;
        }
        x += HeadingX[heading];
        y += HeadingY[heading];
    }
    AssignNeighbors();
}

// Runs after all cells are made, since it links only cells that exist: a corner cell gets 3 and 2
// neighbours, one away from the edges 8 and 4. The lists run row by row from the north-west, so
// the list of 4 reads north, west, east, south, and BaseGrid's first-match queries prefer
// neighbours in that order.
void GridManager::AssignNeighbors()
{
    for (int y = 0; y < gridHeight; ++y)
    {
        for (int x = 0; x < gridWidth; ++x)
        {
            BaseGrid* cell = CellAt(x, y);
            if (cell == nullptr)
            {
                continue;
            }
            std::vector<engine::Ref<BaseGrid>> neighbors8;
            std::vector<engine::Ref<BaseGrid>> neighbors4;
            neighbors8.reserve(8);
            neighbors4.reserve(4);
            for (int dy = -1; dy <= 1; ++dy)
            {
                for (int dx = -1; dx <= 1; ++dx)
                {
                    if (dx == 0 && dy == 0)
                    {
                        continue;
                    }
                    BaseGrid* neighbor = CellAt(x + dx, y + dy);
                    if (neighbor == nullptr)
                    {
                        continue;
                    }
                    neighbors8.emplace_back(neighbor);
                    if (std::abs(dx) + std::abs(dy) == 1)
                    {
                        neighbors4.emplace_back(neighbor);
                    }
                }
            }
            cell->Init(Coordinates{x, y}, std::move(neighbors8), std::move(neighbors4));
        }
    }
}

bool GridManager::IsOnEdge(int x, int y) const
{
    return x == 0 || y == 0 || x == gridWidth - 1 || y == gridHeight - 1;
}

bool GridManager::IsCornerNode(int x, int y) const
{
    if (RailCellAt(x, y) == nullptr)
    {
        return false;
    }
    const bool horizontal[2] = {RailCellAt(x - 1, y) != nullptr, RailCellAt(x + 1, y) != nullptr};
    const bool vertical[2] = {RailCellAt(x, y - 1) != nullptr, RailCellAt(x, y + 1) != nullptr};
    const int horizontalCount = static_cast<int>(horizontal[0]) + static_cast<int>(horizontal[1]);
    const int verticalCount = static_cast<int>(vertical[0]) + static_cast<int>(vertical[1]);
    return horizontalCount == 1 && verticalCount == 1;
}

void GridManager::InitCorners()
{
    for (int x = 0; x < gridWidth; ++x)
    {
        for (int y = 0; y < gridHeight; ++y)
        {
            RefreshSingleCorner(x, y);
        }
    }
}

void GridManager::RefreshSingleCorner(int x, int y)
{
    BaseGrid* cell = RailCellAt(x, y);
    // A cell without a rail is skipped and keeps the flag it had.
    if (cell != nullptr)
    {
        cell->isCornerGrid = IsCornerNode(x, y);
    }
}

// Takes one step round the cell's own ring by coordinates alone, then answers the cell there only
// if it has a rail. A gap in the ring therefore gives nullptr and is not jumped over.
BaseGrid* GridManager::RingStep(const BaseGrid* currentGrid, bool clockwise) const
{
    if (currentGrid == nullptr)
    {
        return nullptr;
    }
    int x = currentGrid->coordinates.x;
    int y = currentGrid->coordinates.y;
    const int k = RingIndex(x, y);
    // The ring is the rectangle from (k, k) to (hiX, hiY); ring 2 of a 10 x 8 grid spans (2, 2) to
    // (7, 5).
    const int hiX = gridWidth - 1 - k;
    const int hiY = gridHeight - 1 - k;
    // Clockwise seen from above: east along the north side, south along the east side, west along the south
    // side, north along the west side. The counter-clockwise step is its exact reverse.
    if (clockwise)
    {
        // The strict bounds make each corner fall through to the next side: at (7, 2) in that
        // example there is no further step east, so the second test moves south to (7, 3).
        if (y == k && x < hiX)
        {
            ++x;
        }
        else if (x == hiX && y < hiY)
        {
            ++y;
        }
        else if (y == hiY && x > k)
        {
            --x;
        }
        else if (x == k && y > k)
        {
            --y;
        }
    }
    else
    {
        if (y == k && x > k)
        {
            --x;
        }
        else if (x == hiX && y > k)
        {
            --y;
        }
        else if (y == hiY && x < hiX)
        {
            ++x;
        }
        else if (x == k && y < hiY)
        {
            ++y;
        }
    }
    return RailCellAt(x, y);
}

BaseGrid* GridManager::GetNextClockwiseRail(const BaseGrid* currentGrid) const
{
    return RingStep(currentGrid, true);
}

BaseGrid* GridManager::GetPreviousCounterClockwiseRail(const BaseGrid* currentGrid) const
{
    return RingStep(currentGrid, false);
}

// ---- rails and snapshot ----

RailEntity* GridManager::CreateRailEntityAddTo(BaseGrid* grid, bool /*isRuntime*/)
{
    if (grid == nullptr)
    {
        return nullptr;
    }
    const engine::Vector3 position = grid->GetTransform().Position();
    RailEntity* rail = GetWorld().Instantiate(_railTemplate, position, engine::Quaternion::Identity());
    if (rail == nullptr)
    {
        return nullptr;
    }
    rail->GetTransform().SetPosition(position + engine::Vector3{0.0f, OccupantHeight, 0.0f});
    // The cell marks itself as changed in this call, so the snapshot stored at the end already
    // shows the new rail.
    grid->AddEntity(rail, false);
    _railEntities.emplace_back(rail);
    OnGridStateChanged();
    return rail;
}

// Only drops the rail from the list and stores the grid; the cell's link and the rail's object are
// not touched here.
void GridManager::RemoveRail(RailEntity* railEntity)
{
    std::erase_if(_railEntities, [railEntity](const engine::Ref<RailEntity>& rail) { return rail == railEntity; });
    OnGridStateChanged();
}

void GridManager::OnGridStateChanged()
{
    // While the level is being placed, each rail would store a snapshot of a half-built grid that the snapshot
    // at the end of the placement replaces anyway; only that last one is stored.
    if (_isPlacingLevel)
    {
        return;
    }
    if (GameManager* game = GameManager::Instance(); game != nullptr && game->IsSceneChangeStarted())
    {
        return;
    }
    if (SaveDataManager* save = SaveDataManager::Instance())
    {
        save->SaveLevelState(RefreshLevelSnapshot(*save));
    }
}

namespace
{
// What a cell's record says, read from the cell without building the record.
struct CellRecord
{
    const char* entityType = nullptr;
    // Points into the occupant, so the record must be used before the occupant changes or dies;
    // Write copies the text at once.
    const std::optional<std::string>* resourceTypeId = nullptr;
};

// The record can run ahead of what stands on the cell: a resource ready for a rail is already
// recorded as a rail, and a rail ready for being inner as an empty cell.
CellRecord RecordOf(const BaseGrid* grid)
{
    CellRecord record;
    if (grid == nullptr)
    {
        return record;
    }
    const BaseEntity* occupant = grid->Entity();
    // An empty cell borrows the Rail case, whose null test leaves the record empty. The
    // static_casts rely on the occupant having passed the kind that matches its class.
    switch (occupant != nullptr ? occupant->GetKind() : BaseEntity::Kind::Rail)
    {
    case BaseEntity::Kind::Resource: {
        const auto* resource = static_cast<const ResourceEntity*>(occupant);
        if (resource->IsReadyForRail())
        {
            record.entityType = CellType::Rail;
        }
        else
        {
            record.entityType = CellType::Resource;
            record.resourceTypeId = &resource->GetResourceTypeId();
        }
        break;
    }
    case BaseEntity::Kind::Rail:
        if (occupant != nullptr && !static_cast<const RailEntity*>(occupant)->IsReadyForBeingInner())
        {
            record.entityType = CellType::Rail;
        }
        break;
    case BaseEntity::Kind::UpgradeHouse:
        record.entityType = CellType::UpgradeHouse;
        break;
    case BaseEntity::Kind::SellHouse:
        record.entityType = CellType::SellHouse;
        break;
    }
    return record;
}

// Both fields are written even when there is no value, so a record reused in place loses its old
// resource id when the cell turns into a rail. The coordinates are left alone.
void Write(GridCellData& cell, const CellRecord& record)
{
    cell.EntityType = record.entityType != nullptr ? std::optional<std::string>(record.entityType) : std::nullopt;
    cell.ResourceTypeId = record.resourceTypeId != nullptr ? *record.resourceTypeId : std::nullopt;
}
} // namespace

LevelGridData GridManager::GetCurrentLevelGridData() const
{
    LevelGridData data;
    data.LevelId = GetWorld().ActiveSceneBuildIndex();
    data.Width = gridWidth;
    data.Height = gridHeight;
    data.InitialState.emplace();
    data.InitialState->reserve(_gridArray.size());
    // Row by row, so that cell (x, y) lands at y * width + x, the index under which changed cells
    // are listed. A missing cell still gets an empty record, which keeps the later ones in place.
    for (int y = 0; y < gridHeight; ++y)
    {
        for (int x = 0; x < gridWidth; ++x)
        {
            GridCellData cell;
            cell.XCoordinate = x;
            cell.YCoordinate = y;
            Write(cell, RecordOf(CellAt(x, y)));
            data.InitialState->push_back(std::move(cell));
        }
    }
    return data;
}

void GridManager::MarkCellChanged(const BaseGrid& cell)
{
    // Without a snapshot there is nothing to bring up to date; the first one reads the whole grid.
    if (_levelSnapshot == nullptr)
    {
        return;
    }
    const int x = cell.coordinates.x;
    const int y = cell.coordinates.y;
    if (x < 0 || y < 0 || x >= gridWidth || y >= gridHeight)
    {
        return;
    }
    // Cell (3, 2) of a 10 x 8 grid is 2 * 10 + 3 = 23 here, but 26 in _gridArray. The flag lets a
    // cell be listed only once between two refreshes.
    const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(gridWidth) + static_cast<std::size_t>(x);
    if (index < _isCellListed.size() && !_isCellListed[index])
    {
        _isCellListed[index] = true;
        _changedCells.push_back(static_cast<int>(index));
    }
}

std::shared_ptr<LevelGridData> GridManager::RefreshLevelSnapshot(const SaveDataManager& save)
{
    // The record kept from the last change is rewritten in place, only at the cells marked since, as long as only
    // the saved game and this manager hold it (the save writes its text before it returns). Anyone else holding
    // it keeps what they read, and a record of another shape is built afresh.
    const std::size_t cellCount = static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight);
    // A use count of 2 means this manager and one other holder, and HoldsLevelState makes sure
    // that the other is the save. The size tests keep the listed indices within the record and the
    // flags.
    const bool reusable = _levelSnapshot != nullptr && _levelSnapshot.use_count() == 2 &&
                          save.HoldsLevelState(_levelSnapshot.get()) && _levelSnapshot->Width == gridWidth &&
                          _levelSnapshot->Height == gridHeight && _levelSnapshot->InitialState.has_value() &&
                          _levelSnapshot->InitialState->size() == cellCount && _isCellListed.size() == cellCount;
    if (!reusable)
    {
        // A full read covers every change so far, so the marks go with it. A flag left set would
        // keep its cell from being listed again.
        _levelSnapshot = std::make_shared<LevelGridData>(GetCurrentLevelGridData());
        _isCellListed.assign(cellCount, false);
        _changedCells.clear();
        return _levelSnapshot;
    }
    _levelSnapshot->LevelId = GetWorld().ActiveSceneBuildIndex();
    std::vector<GridCellData>& cells = *_levelSnapshot->InitialState;
    for (const int index : _changedCells)
    {
        // Undoes the row-by-row index: 23 in a grid 10 cells wide gives x = 3 and y = 2.
        const int x = index % gridWidth;
        const int y = index / gridWidth;
        Write(cells[static_cast<std::size_t>(index)], RecordOf(CellAt(x, y)));
        _isCellListed[static_cast<std::size_t>(index)] = false;
    }
    _changedCells.clear();
    // Where asserts are on, the result is compared with a full read, so an occupant change that
    // was not reported through OnRecordChanged stops here.
    assert(*_levelSnapshot == GetCurrentLevelGridData() && "a change to a cell's record was not marked");
    return _levelSnapshot;
}

// ---- placement helpers ----

void GridManager::CheckAndAddEmptyCell(int x, int y, std::vector<BaseGrid*>& cells) const
{
    BaseGrid* cell = GetGridWithDict(x, y);
    if (cell == nullptr || !cell->IsEmpty())
    {
        return;
    }
    for (const auto& neighbor : cell->neighbors8)
    {
        const BaseGrid* around = neighbor.Get();
        if (around != nullptr && (around->HasEntityOfType<SellHouse>() || around->HasEntityOfType<UpgradeHouse>()))
        {
            return;
        }
    }
    // Houses keep an area of 5 x 3 cells clear. For cell (5, 4), a house at (3, 4) or (7, 5) rules
    // it out, while one at (2, 4) or (5, 2) does not.
    for (int dy = -1; dy <= 1; ++dy)
    {
        for (int dx = -2; dx <= 2; ++dx)
        {
            const BaseGrid* near = GetGridWithDict(x + dx, y + dy);
            if (near != nullptr && (near->HasEntityOfType<SellHouse>() || near->HasEntityOfType<UpgradeHouse>()))
            {
                return;
            }
        }
    }
    cells.push_back(cell);
}

// Scans the grid twice, first for the outermost ring with a rail, then for the cells near it that
// CheckAndAddEmptyCell accepts, and draws one of those. Gives nullptr when there are none.
BaseGrid* GridManager::GetRandomEmptyCellForBonus()
{
    // The outermost ring (below half the width) that holds a rail.
    int outerRail = -1;
    for (int x = 0; x < gridWidth; ++x)
    {
        for (int y = 0; y < gridHeight; ++y)
        {
            const int ring = RingIndex(x, y);
            if (ring < gridWidth / 2 && (outerRail < 0 || ring < outerRail) && RailCellAt(x, y) != nullptr)
            {
                outerRail = ring;
            }
        }
    }
    std::vector<BaseGrid*> cells;
    for (int x = 0; x < gridWidth; ++x)
    {
        for (int y = 0; y < gridHeight; ++y)
        {
            const int ring = RingIndex(x, y);
            // With the outermost rails on ring 2, rings 3 and 4 qualify; when no rail was found,
            // the whole grid does.
            if (outerRail < 0 || (ring > outerRail && ring <= outerRail + 2))
            {
                CheckAndAddEmptyCell(x, y, cells);
            }
        }
    }
    if (cells.empty())
    {
        return nullptr;
    }
    // The number drawn is used as an index, so this relies on the integer Range leaving out its
    // upper end.
    return cells[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(cells.size())))];
}

// Compares only the cells of listed rails and gives nullptr when none has a live owner cell.
// Squared distances are enough for comparing: 3 and 4 become 9 and 16, in the same order. On a tie
// the rail earlier in the list wins.
BaseGrid* GridManager::GetClosestGrid(engine::Vector3 position) const
{
    BaseGrid* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& railRef : _railEntities)
    {
        const RailEntity* rail = railRef.Get();
        BaseGrid* owner = rail != nullptr ? rail->GetOwnerGrid() : nullptr;
        if (owner == nullptr)
        {
            continue;
        }
        const float distance = (owner->GetTransform().Position() - position).SqrMagnitude();
        if (distance < best)
        {
            best = distance;
            closest = owner;
        }
    }
    return closest;
}
} // namespace Velmora
