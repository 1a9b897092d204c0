/*
 * Lets tests drive and inspect a Train through static functions that hold no state of their own.
 * Starting and stopping go through the train's own methods, while the rest read its fields
 * directly and so depend on the access Train grants to this type.
 */
#pragma once
// Test access to the prototype train's private state: sets its moving flag (nothing in the game does) and reads
// its plan, history and wagons.

#include "game/prototype/Train.h"

#include <cstddef>
#include <vector>

namespace Velmora
{
struct TrainProbe
{
    static void Start(Train& train) { train.StartTrain(); }
    static void Stop(Train& train) { train.StopTrain(); }
    [[nodiscard]] static bool IsMoving(const Train& train) { return train._isMoving; }
    [[nodiscard]] static bool IsFirstMove(const Train& train) { return train._isFirstMove; }
    [[nodiscard]] static int CurrentNode(const Train& train) { return train._currentNode; }
    [[nodiscard]] static int NextNode(const Train& train) { return train._nextNode; }
    // Hands out the train's own list, not a copy, so its contents may change with the next plan;
    // copy it to compare across frames.
    [[nodiscard]] static const std::vector<engine::Vector3>& PathPoints(const Train& train)
    {
        return train._pathPoints;
    }
    [[nodiscard]] static int PathIndex(const Train& train) { return train._pathIndex; }
    [[nodiscard]] static int PositionsToStore(const Train& train) { return train._positionsToStore; }
    [[nodiscard]] static std::size_t HistoryCount(const Train& train) { return train._positionHistory.size(); }
    [[nodiscard]] static std::vector<engine::GameObject*> Wagons(const Train& train)
    {
        std::vector<engine::GameObject*> wagons;
        for (const auto& wagon : train._wagons)
        {
            wagons.push_back(wagon.Get());
        }
        return wagons;
    }
};
} // namespace Velmora
