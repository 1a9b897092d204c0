#pragma once
// Every number that balances the game's economy, and the three per-level tables. Nothing changes them while the
// game runs; a level is the build index of its scene.

#include <limits>
#include <map>
#include <utility>

namespace Velmora
{
class GameConstants
{
  public:
    // prices
    static constexpr int BaseBuyCost = 25;
    static constexpr int BaseSpeedUpgradeCost = 30;
    static constexpr int BaseCapacityUpgradeCost = 30;

    // starting state and upgrade steps
    static constexpr int InitialGold = 100;
    static constexpr int CapacityIncreaseFactor = 50;
    static constexpr float BaseTrainSpeed = 3.7f;
    static constexpr float TrainSpeedUpgradeFactor = 0.3f;

    // mining
    static constexpr int BaseResourceDurability = 200;
    static constexpr int BaseUnitWagonDamage = 20;
    static constexpr int DefaultGoldStackSize = 16;

    // per level: resource blocks, base capacity of the resource wagon, train start cell (x, y)
    static inline const std::map<int, int> LevelResourceMap{{1, 1728}, {2, 1200}, {3, 1400}};
    static inline const std::map<int, int> ResourcesStackMaxSizeMap{{1, 100}, {2, 200}, {3, 200}};
    static inline const std::map<int, std::pair<int, int>> TrainInitialStartMap{
        {1, {16, 17}}, {2, {12, 13}}, {3, {14, 15}}};

    // The level after current: current + 1 when that is a level, otherwise the first level (2, 3, 1, 2, ...).
    [[nodiscard]] static int NextLevel(int current)
    {
        if (current != std::numeric_limits<int>::max() && LevelResourceMap.contains(current + 1))
        {
            return current + 1;
        }
        return LevelResourceMap.begin()->first;
    }
};
} // namespace Velmora
