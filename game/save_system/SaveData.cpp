/*
 * Builds the starting records for a new game and for a next level, the second by adjusting the
 * first.
 */
#include "game/save_system/SaveData.h"

namespace Velmora
{
SaveData SaveData::Create(int goldAmount, int currentLevel, int levelResources, int maxResourcesStackSize,
                          int defaultGoldStackSize)
{
    SaveData data;
    data.CurrentGold = goldAmount;
    data.CurrentLevelResources = levelResources;
    data.GoldStack = BaseStack::Create(defaultGoldStackSize, -1);
    data.CurrentGems = 0;
    data.SpeedUpgradeLevel = 1;
    data.CapacityUpgradeLevel = 1;
    data.BoughtWagonCount = 1;
    data.CurrentLevel = currentLevel;
    data.TutorialStep = 0;
    data.UnlockedWagonLevel = 1;
    data.IsTutorialFinished = false;
    data.ResourcesStack = BaseStack::Create(0, maxResourcesStackSize);
    // The list has to be present: SaveDataManager refuses a loaded record without one.
    data.UnitWagons = std::vector<UnitWagonData>{UnitWagonData{1, 2}};
    data.CurrentLevelData = nullptr;
    return data;
}

SaveData SaveData::Create(int goldAmount, int currentLevel, int levelResources, int maxResourcesStackSize,
                          int defaultGoldStackSize, int gems, int tutorialStep)
{
    SaveData data = Create(goldAmount, currentLevel, levelResources, maxResourcesStackSize, defaultGoldStackSize);
    data.CurrentGems = gems;
    data.TutorialStep = tutorialStep;
    // SaveDataManager replaces a loaded record whose tutorial is unfinished with a new game, so
    // this flag is what lets the next level's progress survive a restart.
    data.IsTutorialFinished = true;
    return data;
}
} // namespace Velmora
