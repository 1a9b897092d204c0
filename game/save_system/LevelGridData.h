#pragma once
// A level's layout: read from the level files (keys = member names) and kept in the save as the snapshot of the
// current level (snake-case keys).

#include "game/save_system/GridCellData.h"

#include <optional>
#include <vector>

namespace Velmora
{
struct LevelGridData
{
    int LevelId = 0;
    int Width = 0;
    int Height = 0;
    // None when the text had no cell list; an empty list is written as [].
    std::optional<std::vector<GridCellData>> InitialState;

    template <class V> void Fields(V& v)
    {
        v("LevelId", LevelId);
        v("Width", Width);
        v("Height", Height);
        v("InitialState", InitialState);
    }

    bool operator==(const LevelGridData&) const = default;
};
} // namespace Velmora
