#pragma once
// The level scene's single grid manager: builds the level from its saved snapshot or level file, owns the
// cells and the rail list, answers the ring geometry everything else reasons in, and keeps the level
// snapshot in the saved game up to date.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/foundation/Singleton.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/Coordinates.h"
#include "game/grid/ResourceTemplate.h"
#include "game/save_system/LevelGridData.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Velmora
{
class RailEntity;
class ResourceEntity;
class SaveDataManager;
class SellHouse;
class TrainController;
class UpgradeHouse;

class GridManager : public Singleton<GridManager>
{
  public:
    // Raised once per level scene when the build has ended.
    engine::Notification<> OnLevelLoaded;

    // editor-set
    engine::Template<RailEntity> _railTemplate;
    engine::Template<BaseGrid> _baseGridTemplate;
    engine::Ref<engine::Transform> _gridsParent;
    engine::Template<UpgradeHouse> UpgradeHouseTemplate;
    engine::Template<SellHouse> SellHouseTemplate;
    std::vector<ResourceTemplate> _resourceTemplates;
    // Shown to the player when the level cannot be built.
    engine::Ref<engine::GameObject> _levelErrorMessage;
    int gridWidth = 5;
    int gridHeight = 5;
    float spacing = 1.0f;

    void Start() override;

    // level source
    void FixLevelData(LevelGridData& levelData) const;

    // cells and geometry
    [[nodiscard]] BaseGrid* GetGridWithDict(int x, int y) const;
    [[nodiscard]] BaseGrid* GetGridWithDict(Coordinates coordinates) const
    {
        return GetGridWithDict(coordinates.x, coordinates.y);
    }
    [[nodiscard]] bool IsOnEdge(int x, int y) const;
    [[nodiscard]] int RingIndex(int x, int y) const { return RingOf(x, y, gridWidth, gridHeight); }
    [[nodiscard]] static int RingOf(int x, int y, int width, int height);
    void InitCorners();
    void RefreshSingleCorner(int x, int y);
    [[nodiscard]] BaseGrid* GetNextClockwiseRail(const BaseGrid* currentGrid) const;
    [[nodiscard]] BaseGrid* GetPreviousCounterClockwiseRail(const BaseGrid* currentGrid) const;

    // rails and snapshot
    RailEntity* CreateRailEntityAddTo(BaseGrid* grid, bool isRuntime);
    void RemoveRail(RailEntity* railEntity);
    [[nodiscard]] LevelGridData GetCurrentLevelGridData() const;
    // Called whenever what a cell's snapshot record says may have changed: its occupant came, went or died, a
    // block was used up, or a rail began or stopped waiting to give way. The next snapshot reads such cells only.
    void MarkCellChanged(const BaseGrid& cell);
    [[nodiscard]] const std::vector<engine::Ref<RailEntity>>& RailEntities() const { return _railEntities; }

    // placement helpers
    [[nodiscard]] BaseGrid* GetRandomEmptyCellForBonus();
    [[nodiscard]] BaseGrid* GetClosestGrid(engine::Vector3 position) const;
    [[nodiscard]] engine::Vector3 CellPosition(int x, int y) const;

  private:
    [[nodiscard]] std::optional<LevelGridData> GetLevelState(int levelNumber) const;
    [[nodiscard]] bool HasRailsOnLayer(const LevelGridData& levelData, int layer) const;
    void InitGrid();
    void AssignNeighbors();
    [[nodiscard]] bool IsCornerNode(int x, int y) const;
    [[nodiscard]] BaseGrid* RingStep(const BaseGrid* currentGrid, bool clockwise) const;
    void OnGridStateChanged();
    // The level snapshot for the save after a change: the one stored at the last change, with the marked cells
    // read again.
    [[nodiscard]] std::shared_ptr<LevelGridData> RefreshLevelSnapshot(const SaveDataManager& save);
    void CheckAndAddEmptyCell(int x, int y, std::vector<BaseGrid*>& cells) const;
    [[nodiscard]] BaseGrid* CellAt(int x, int y) const;
    [[nodiscard]] BaseGrid* RailCellAt(int x, int y) const;

    // build sequence
    engine::Routine LoadCurrentLevel();
    int InitializeLevel(int levelNumber);
    std::vector<BaseGrid*> LoadGridDataFromScene();
    BaseGrid* GetValidStartGridForTrain(const std::vector<BaseGrid*>& allGrids) const;
    template <class T> T* PlaceOccupant(const engine::Template<T>& occupantTemplate, BaseGrid& cell);

    std::vector<engine::Ref<RailEntity>> _railEntities;
    std::unordered_map<Coordinates, engine::Ref<BaseGrid>, CoordinatesHash> GridDictionary;
    engine::Ref<TrainController> _trainController;
    bool _isPlacingLevel = false;
    // [x, y] stored column by column: index x * gridHeight + y.
    std::vector<engine::Ref<BaseGrid>> _gridArray;
    // The snapshot last handed to the save, kept so that the next change rewrites only the cells marked since
    // (row by row: index y * gridWidth + x; a cell is listed once).
    std::shared_ptr<LevelGridData> _levelSnapshot;
    std::vector<int> _changedCells;
    std::vector<bool> _isCellListed;
};
} // namespace Velmora
