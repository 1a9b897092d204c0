#pragma once
// One saved unit wagon of the train.

namespace Velmora
{
struct UnitWagonData
{
    int Level = 0;
    // Index in the train's wagon list: 0 is the resource wagon, 1 the gold wagon, unit wagons from 2.
    int Position = 0;

    template <class V> void Fields(V& v)
    {
        v("Level", Level);
        v("Position", Position);
    }

    bool operator==(const UnitWagonData&) const = default;
};
} // namespace Velmora
