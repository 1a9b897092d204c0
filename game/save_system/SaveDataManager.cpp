#include "game/save_system/SaveDataManager.h"

#include "engine/core/Log.h"
#include "engine/world/World.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/SaturatingMath.h"
#include "game/save_system/SaveDataSerializer.h"

#include <string>
#include <utility>

namespace Velmora
{
// lifecycle

void SaveDataManager::Awake()
{
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    Singleton<SaveDataManager>::Awake();
}

void SaveDataManager::OnDestroy()
{
    Save(true);
    Singleton<SaveDataManager>::OnDestroy();
}

void SaveDataManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        Save(true);
    }
}

// loading

SaveData& SaveDataManager::CurrentSaveData()
{
    if (!_saveData)
    {
        LoadSave();
    }
    return *_saveData;
}

void SaveDataManager::InitSave()
{
    Shared& shared = *_shared;
    if (shared.isInitialized)
    {
        return;
    }
    shared.saveLoadHandler = std::make_unique<PreferenceSaveLoadHandler>(SaveInterval);
    shared.isInitialized = true;
}

void SaveDataManager::LoadSave()
{
    InitSave();
    // The first load's own write request: nothing is held yet, so it writes nothing.
    Save();
    _saveData.reset();
    bool decryptFailed = false;
    std::optional<std::string> text = _shared->saveLoadHandler->Load(&decryptFailed);
    Adopt(std::move(text), decryptFailed);
}

SaveData SaveDataManager::CreateInitialData()
{
    return SaveData::Create(
        GameConstants::InitialGold, StartingSceneIndex, GameConstants::LevelResourceMap.at(StartingSceneIndex),
        GameConstants::ResourcesStackMaxSizeMap.at(StartingSceneIndex), GameConstants::DefaultGoldStackSize);
}

void SaveDataManager::Adopt(std::optional<std::string> text, bool decryptFailed)
{
    if (!text || text->empty())
    {
        _saveData = CreateInitialData();
        return;
    }
    auto result = SaveDataSerializer::ReadSave(*text);
    if (result.status == SaveDataSerializer::ReadStatus::Null)
    {
        _saveData = CreateInitialData();
        return;
    }
    // What makes a stored record unusable; empty when it can be used.
    std::string problem;
    if (result.status == SaveDataSerializer::ReadStatus::Invalid)
    {
        problem = "it does not parse as a saved game";
    }
    else if (!result.record->IsTutorialFinished)
    {
        _saveData = CreateInitialData();
        return;
    }
    else if (!GameConstants::LevelResourceMap.contains(result.record->CurrentLevel))
    {
        problem = "its current level " + std::to_string(result.record->CurrentLevel) + " is not a level of the game";
    }
    else if (!result.record->GoldStack)
    {
        problem = "it has no gold_stack";
    }
    else if (!result.record->ResourcesStack)
    {
        problem = "it has no resources_stack";
    }
    else if (!result.record->UnitWagons)
    {
        problem = "it has no unit_wagons";
    }
    if (!problem.empty())
    {
        // An entry that did not decipher has been reported by the cipher already: one line per entry.
        if (!decryptFailed)
        {
            engine::Log::Error("The saved game is unusable (" + problem + "): a new game is started.");
        }
        _saveData = CreateInitialData();
        return;
    }
    SaveData& data = *result.record;
    if (const auto& level = data.CurrentLevelData)
    {
        const auto inRange = [](int size) { return size > 0 && size <= MaxSnapshotSize; };
        if (!inRange(level->Width) || !inRange(level->Height))
        {
            engine::Log::Warning("The saved level snapshot of " + std::to_string(level->Width) + " x " +
                                 std::to_string(level->Height) + " cells is dropped: the level file is used instead.");
            data.CurrentLevelData = nullptr;
        }
    }
    _saveData = std::move(data);
}

// writing

void SaveDataManager::Save(bool force)
{
    if (!_saveData)
    {
        return;
    }
    PreferenceSaveLoadHandler* handler = _shared->saveLoadHandler.get();
    if (handler == nullptr || (!force && !handler->CanSave()))
    {
        return;
    }
    handler->Save(SaveDataSerializer::WriteSave(*_saveData));
}

// reading

int SaveDataManager::CurrentGold()
{
    return CurrentSaveData().CurrentGold;
}

int SaveDataManager::CurrentSceneResource()
{
    return CurrentSaveData().CurrentLevelResources;
}

std::shared_ptr<BaseStack> SaveDataManager::GoldStack()
{
    return CurrentSaveData().GoldStack;
}

std::shared_ptr<BaseStack> SaveDataManager::ResourcesStack()
{
    return CurrentSaveData().ResourcesStack;
}

int SaveDataManager::CurrentGems()
{
    return CurrentSaveData().CurrentGems;
}

int SaveDataManager::CurrentSpeedUpgradeLevel()
{
    return CurrentSaveData().SpeedUpgradeLevel;
}

int SaveDataManager::CurrentCapacityUpgradeLevel()
{
    return CurrentSaveData().CapacityUpgradeLevel;
}

int SaveDataManager::CurrentBoughtWagonCount()
{
    return CurrentSaveData().BoughtWagonCount;
}

int SaveDataManager::CurrentLevel()
{
    return CurrentSaveData().CurrentLevel;
}

int SaveDataManager::CurrentTutorialStep()
{
    return CurrentSaveData().TutorialStep;
}

int SaveDataManager::UnlockedWagonLevel()
{
    return CurrentSaveData().UnlockedWagonLevel;
}

bool SaveDataManager::IsTutorialFinished()
{
    return CurrentSaveData().IsTutorialFinished;
}

int SaveDataManager::UnitWagonCount()
{
    const SaveData& data = CurrentSaveData();
    return data.UnitWagons ? static_cast<int>(data.UnitWagons->size()) : 0;
}

std::shared_ptr<LevelGridData> SaveDataManager::CurrentLevelData()
{
    return CurrentSaveData().CurrentLevelData;
}

bool SaveDataManager::IsLevelCompleted()
{
    return CurrentSceneResource() <= 0;
}

std::optional<std::vector<UnitWagonData>> SaveDataManager::GetUnitWagonsData() const
{
    return _saveData ? _saveData->UnitWagons : std::nullopt;
}

bool SaveDataManager::IsHaveEnoughGold(int amount) const
{
    return _saveData && _saveData->CurrentGold >= amount;
}

// changes

bool SaveDataManager::TrySpendGold(int amount)
{
    if (!_saveData || _saveData->CurrentGold < amount)
    {
        return false;
    }
    _saveData->CurrentGold = SaturatingSubtract(_saveData->CurrentGold, amount);
    return true;
}

void SaveDataManager::AddGold(int amount)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->CurrentGold = SaturatingAdd(_saveData->CurrentGold, amount);
    Save();
}

void SaveDataManager::DecreaseCurrentSceneResource()
{
    if (!_saveData)
    {
        return;
    }
    _saveData->CurrentLevelResources = SaturatingSubtract(_saveData->CurrentLevelResources, 1);
    Save();
}

void SaveDataManager::SetLevelResources(int resourcesLeft)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->CurrentLevelResources = resourcesLeft;
    Save();
}

void SaveDataManager::OnSpeedUpgraded()
{
    if (!_saveData)
    {
        return;
    }
    _saveData->SpeedUpgradeLevel = SaturatingAdd(_saveData->SpeedUpgradeLevel, 1);
    Save();
}

void SaveDataManager::OnCapacityUpgraded()
{
    if (!_saveData)
    {
        return;
    }
    const auto base = GameConstants::ResourcesStackMaxSizeMap.find(_saveData->CurrentLevel);
    if (base == GameConstants::ResourcesStackMaxSizeMap.end())
    {
        engine::Log::Warning("Capacity upgrade skipped: level " + std::to_string(_saveData->CurrentLevel) +
                             " has no base capacity.");
        return;
    }
    const int old = _saveData->CapacityUpgradeLevel;
    _saveData->CapacityUpgradeLevel = SaturatingAdd(old, 1);
    SetResourcesMaxStackSize(
        SaturatingAdd(base->second, SaturatingMultiply(old, GameConstants::CapacityIncreaseFactor)));
}

void SaveDataManager::OnWagonBuy()
{
    if (!_saveData)
    {
        return;
    }
    _saveData->BoughtWagonCount = SaturatingAdd(_saveData->BoughtWagonCount, 1);
    Save();
}

void SaveDataManager::SetUnlockedWagonLevel(int level)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->UnlockedWagonLevel = level;
    Save();
}

void SaveDataManager::SetGoldStackSize(int currentStackCount)
{
    if (!_saveData || !_saveData->GoldStack)
    {
        return;
    }
    _saveData->GoldStack->SetSize(currentStackCount);
    Save();
}

void SaveDataManager::SetGoldMaxStackSize(int maxSize)
{
    if (!_saveData || !_saveData->GoldStack)
    {
        return;
    }
    _saveData->GoldStack->SetMaxSize(maxSize);
    Save();
}

void SaveDataManager::SetResourcesStackSize(int currentStackCount)
{
    if (!_saveData || !_saveData->ResourcesStack)
    {
        return;
    }
    _saveData->ResourcesStack->SetSize(currentStackCount);
    Save();
}

void SaveDataManager::SetResourcesMaxStackSize(int maxSize)
{
    if (!_saveData || !_saveData->ResourcesStack)
    {
        return;
    }
    _saveData->ResourcesStack->SetMaxSize(maxSize);
    Save();
}

void SaveDataManager::SaveUnitWagonsData(std::optional<std::vector<UnitWagonData>> wagonsData)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->UnitWagons = std::move(wagonsData);
    Save();
}

void SaveDataManager::SaveLevelState(std::shared_ptr<LevelGridData> levelData)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->CurrentLevelData = std::move(levelData);
    Save();
}

void SaveDataManager::SetTutorialStep(int currentStepIndex)
{
    if (!_saveData)
    {
        return;
    }
    _saveData->TutorialStep = currentStepIndex;
    Save();
}

void SaveDataManager::OnTutorialFinished()
{
    if (!_saveData)
    {
        return;
    }
    _saveData->IsTutorialFinished = true;
    Save();
}

void SaveDataManager::ResetTutorial()
{
    if (!_saveData)
    {
        return;
    }
    _saveData->IsTutorialFinished = false;
    _saveData->TutorialStep = 0;
    Save();
}

// level changes

void SaveDataManager::SetCurrentLevel(int level)
{
    SaveData& data = CurrentSaveData();
    if (!GameConstants::LevelResourceMap.contains(level))
    {
        engine::Log::Warning("SetCurrentLevel skipped: " + std::to_string(level) + " is not a level of the game.");
        return;
    }
    data.CurrentLevel = level;
    Save(true);
}

void SaveDataManager::ProceedToNextLevel(int nextLevel, int gems, int tutorialStep)
{
    if (!_saveData)
    {
        return;
    }
    if (!GameConstants::LevelResourceMap.contains(nextLevel))
    {
        engine::Log::Error("ProceedToNextLevel skipped: " + std::to_string(nextLevel) + " is not a level of the game.");
        return;
    }
    _saveData = SaveData::Create(GameConstants::InitialGold, nextLevel, GameConstants::LevelResourceMap.at(nextLevel),
                                 GameConstants::ResourcesStackMaxSizeMap.at(nextLevel),
                                 GameConstants::DefaultGoldStackSize, gems, tutorialStep);
    Save(true);
}
} // namespace Velmora
