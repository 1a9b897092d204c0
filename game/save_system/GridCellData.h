#pragma once
// One cell of a level layout, as a level file or the saved snapshot holds it.

#include <optional>
#include <string>

namespace Velmora
{
struct GridCellData
{
    int XCoordinate = 0;
    int YCoordinate = 0;
    // "Rail", "Resource", "UpgradeHouse", "SellHouse", or none for an empty cell.
    std::optional<std::string> EntityType;
    // The resource kind of a "Resource" cell; none otherwise.
    std::optional<std::string> ResourceTypeId;

    template <class V> void Fields(V& v)
    {
        v("XCoordinate", XCoordinate);
        v("YCoordinate", YCoordinate);
        v("EntityType", EntityType);
        v("ResourceTypeId", ResourceTypeId);
    }

    bool operator==(const GridCellData&) const = default;
};
} // namespace Velmora
