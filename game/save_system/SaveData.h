#pragma once
// The player's whole progress: one record, owned by SaveDataManager for the run, written as one JSON text.
// Members are in the order of the keys in the save text.

#include "game/save_system/BaseStack.h"
#include "game/save_system/LevelGridData.h"
#include "game/save_system/UnitWagonData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora
{
struct SaveData
{
    int CurrentGold = 0;
    int CurrentLevelResources = 0;
    std::shared_ptr<BaseStack> GoldStack;
    int CurrentGems = 0;
    int SpeedUpgradeLevel = 0;
    int CapacityUpgradeLevel = 0;
    int BoughtWagonCount = 0;
    int CurrentLevel = 0;
    int TutorialStep = 0;
    int UnlockedWagonLevel = 0;
    bool IsTutorialFinished = false;
    std::shared_ptr<BaseStack> ResourcesStack;
    std::optional<std::vector<UnitWagonData>> UnitWagons;
    std::shared_ptr<LevelGridData> CurrentLevelData;

    // The members in the order of the save text.
    template <class V> void Fields(V& v)
    {
        v("CurrentGold", CurrentGold);
        v("CurrentLevelResources", CurrentLevelResources);
        v("GoldStack", GoldStack);
        v("CurrentGems", CurrentGems);
        v("SpeedUpgradeLevel", SpeedUpgradeLevel);
        v("CapacityUpgradeLevel", CapacityUpgradeLevel);
        v("BoughtWagonCount", BoughtWagonCount);
        v("CurrentLevel", CurrentLevel);
        v("TutorialStep", TutorialStep);
        v("UnlockedWagonLevel", UnlockedWagonLevel);
        v("IsTutorialFinished", IsTutorialFinished);
        v("ResourcesStack", ResourcesStack);
        v("UnitWagons", UnitWagons);
        v("CurrentLevelData", CurrentLevelData);
    }

    // A new game's record.
    [[nodiscard]] static SaveData Create(int goldAmount, int currentLevel, int levelResources,
                                         int maxResourcesStackSize, int defaultGoldStackSize);
    // The record of a next level: gems and the tutorial step carried over, the tutorial finished.
    [[nodiscard]] static SaveData Create(int goldAmount, int currentLevel, int levelResources,
                                         int maxResourcesStackSize, int defaultGoldStackSize, int gems,
                                         int tutorialStep);
};
} // namespace Velmora
