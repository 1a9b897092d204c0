#pragma once
// Owner of the one saved game record for the whole run: the accessors load it on first use, the operations change
// it and ask for a write (ordinary writes at most once every 10 s; level changes, pause and destruction force one).
// A persistent single instance on the launch scene's manager object.

#include "game/foundation/Singleton.h"
#include "game/save_system/BaseStack.h"
#include "game/save_system/LevelGridData.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveData.h"
#include "game/save_system/UnitWagonData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora
{
class SaveDataManager : public Singleton<SaveDataManager>
{
  public:
    // The level of a new game.
    static constexpr int StartingSceneIndex = 2;
    // The least seconds between ordinary writes.
    static constexpr float SaveInterval = 10.0f;
    // A saved level snapshot is used only with a width and height in 1..MaxSnapshotSize.
    static constexpr int MaxSnapshotSize = 256;

    // True once the first load of the run has made the store.
    [[nodiscard]] static bool IsInitialized() { return _shared->isInitialized; }
    // Blocks until every write asked for so far is durable; pause and destruction do this themselves.
    static void FinishWrites();

    // reading (each loads the record on first use)
    [[nodiscard]] int CurrentGold();
    [[nodiscard]] int CurrentSceneResource();
    // The record's own counters, shared with their users.
    [[nodiscard]] std::shared_ptr<BaseStack> GoldStack();
    [[nodiscard]] std::shared_ptr<BaseStack> ResourcesStack();
    [[nodiscard]] int CurrentGems();
    [[nodiscard]] int CurrentSpeedUpgradeLevel();
    [[nodiscard]] int CurrentCapacityUpgradeLevel();
    [[nodiscard]] int CurrentBoughtWagonCount();
    [[nodiscard]] int CurrentLevel();
    [[nodiscard]] int CurrentTutorialStep();
    [[nodiscard]] int UnlockedWagonLevel();
    [[nodiscard]] bool IsTutorialFinished();
    [[nodiscard]] int UnitWagonCount();
    [[nodiscard]] std::shared_ptr<LevelGridData> CurrentLevelData();
    // Whether the loaded record's level snapshot is this one (no load is started).
    [[nodiscard]] bool HoldsLevelState(const LevelGridData* levelData) const
    {
        return _saveData && _saveData->CurrentLevelData.get() == levelData;
    }
    [[nodiscard]] bool IsLevelCompleted();

    // queries that never load
    [[nodiscard]] std::optional<std::vector<UnitWagonData>> GetUnitWagonsData() const;
    [[nodiscard]] bool IsHaveEnoughGold(int amount) const;
    [[nodiscard]] bool HasRecord() const { return _saveData.has_value(); }

    // changes (each acts only on a held record; all but TrySpendGold then ask for an ordinary write)
    [[nodiscard]] bool TrySpendGold(int amount);
    void AddGold(int amount);
    void DecreaseCurrentSceneResource();
    void SetLevelResources(int resourcesLeft);
    void OnSpeedUpgraded();
    void OnCapacityUpgraded();
    void OnWagonBuy();
    void SetUnlockedWagonLevel(int level);
    void SetGoldStackSize(int currentStackCount);
    void SetGoldMaxStackSize(int maxSize);
    void SetResourcesStackSize(int currentStackCount);
    void SaveUnitWagonsData(std::optional<std::vector<UnitWagonData>> wagonsData);
    void SaveLevelState(std::shared_ptr<LevelGridData> levelData);
    void SetTutorialStep(int currentStepIndex);
    void OnTutorialFinished();
    void ResetTutorial();

    // level changes (forced writes)
    // Loads first.
    void SetCurrentLevel(int level);
    // Replaces the record with the next level's fresh one; only gems and the tutorial step carry over.
    void ProceedToNextLevel(int nextLevel, int gems, int tutorialStep);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    [[nodiscard]] SaveData& CurrentSaveData();
    void LoadSave();
    static void InitSave();
    [[nodiscard]] static SaveData CreateInitialData();
    // Holds the record read from the store, or a new game when it is unusable.
    void Adopt(std::optional<std::string> text, bool decryptFailed);
    void SetResourcesMaxStackSize(int maxSize);
    // Applies a change to the held record and asks for an ordinary write; nothing while no record is held.
    template <class Change> void ChangeRecord(Change&& change);
    // The same for one of the record's stacks, which must exist.
    template <class Change> void ChangeStack(std::shared_ptr<BaseStack> SaveData::*stack, Change&& change);
    void Save(bool force = false);

    struct Shared
    {
        std::unique_ptr<PreferenceSaveLoadHandler> saveLoadHandler;
        bool isInitialized = false;
    };
    static inline engine::RunLocal<Shared> _shared;

    std::optional<SaveData> _saveData;
};
} // namespace Velmora
