#pragma once
// The names and the one height the grid, the train and the level builders share: cell types as a level file or a
// save records them, the tags triggers tell objects apart by, and how high an occupant stands above its cell.

namespace Velmora
{
// The `EntityType` of a cell record (none for an empty cell).
struct CellType
{
    static constexpr const char* Rail = "Rail";
    static constexpr const char* Resource = "Resource";
    static constexpr const char* UpgradeHouse = "UpgradeHouse";
    static constexpr const char* SellHouse = "SellHouse";
};

// Tags of the objects that meet in triggers.
struct ObjectTag
{
    static constexpr const char* Rail = "Rail";
    static constexpr const char* Locomotive = "Locomotive";
    static constexpr const char* UnitWagon = "UnitWagon";
};

// Height above its cell at which an occupant stands and the train rides.
inline constexpr float OccupantHeight = 0.55f;
} // namespace Velmora
