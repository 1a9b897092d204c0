/*
 * The player's progress is held here as one record in memory, loaded on first use and written back
 * as it changes. Most getters go through CurrentSaveData, which triggers the load; most changes go
 * through ChangeRecord or ChangeStack, which do nothing until a record is loaded and then ask for
 * an ordinary, throttled write. Pausing, destruction and level changes force the write past the
 * throttle. Adopt decides whether a stored text becomes the record or a new game starts.
 */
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
    // Changes held back by the throttle exist only in memory, so they are written now and waited
    // for before the base class tears down.
    Save(true);
    FinishWrites();
    Singleton<SaveDataManager>::OnDestroy();
}

void SaveDataManager::OnApplicationPause(bool paused)
{
    if (paused)
    {
        // The app may be ended while in the background: the write must be durable before the pause returns.
        Save(true);
        FinishWrites();
    }
}

void SaveDataManager::FinishWrites()
{
    // There is no handler until InitSave has run, and then there is nothing to wait for.
    if (PreferenceSaveLoadHandler* handler = _shared->saveLoadHandler.get())
    {
        handler->WaitForWrites();
    }
}

// loading

SaveData& SaveDataManager::CurrentSaveData()
{
    // The returned reference is for immediate use: a reload or ProceedToNextLevel replaces the
    // record behind it.
    if (!_saveData)
    {
        LoadSave();
    }
    return *_saveData;
}

void SaveDataManager::InitSave()
{
    Shared& shared = *_shared;
    // A repeated call keeps the existing handler, together with its deadline and its writer.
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
    // On a reload, the record held so far was offered to the writer just above. If that write was
    // due, Load waits for it and reads the same progress back.
    _saveData.reset();
    bool decryptFailed = false;
    std::optional<std::string> text = _shared->saveLoadHandler->Load(&decryptFailed);
    Adopt(std::move(text), decryptFailed);
}

SaveData SaveDataManager::CreateInitialData()
{
    // at() throws for an unknown key, so both tables must contain StartingSceneIndex.
    return SaveData::Create(
        GameConstants::InitialGold, StartingSceneIndex, GameConstants::LevelResourceMap.at(StartingSceneIndex),
        GameConstants::ResourcesStackMaxSizeMap.at(StartingSceneIndex), GameConstants::DefaultGoldStackSize);
}

// There are three outcomes: a silent new game (no text, a null text or an unfinished tutorial), a
// logged new game with the old entry kept aside, or the stored record itself. Each of them leaves
// _saveData filled, which CurrentSaveData relies on when it dereferences it. A text that failed to
// decipher arrives as it was stored and is still parsed; decryptFailed only selects the wording of
// the log line.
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
        // Tested ahead of the checks below, so a game left during the tutorial starts over without
        // a backup or an error line, even if other parts of it are missing.
        _saveData = CreateInitialData();
        return;
    }
    else if (!GameConstants::LevelResourceMap.contains(result.record->CurrentLevel))
    {
        // Capacity and level lookups use CurrentLevel as their key, so an unknown level is turned
        // down here.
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
        // The entry is kept before the new game can be written over it; the cipher has said why it did not
        // decipher, so one line says where it went.
        const std::optional<std::string> backup = _shared->saveLoadHandler->KeepEntryAside();
        // With no backup made, this part stays empty and the message mentions only the new game.
        const std::string where = backup ? "it is kept under the preference key '" + *backup + "' and " : "";
        if (decryptFailed)
        {
            engine::Log::Error("The saved game cannot be deciphered: " + where + "a new game is started.");
        }
        else
        {
            engine::Log::Error("The saved game is unusable (" + problem + "): " + where + "a new game is started.");
        }
        _saveData = CreateInitialData();
        return;
    }
    SaveData& data = *result.record;
    // The snapshot is optional, so a bad one costs only itself and the rest of the record is kept.
    if (const auto& level = data.CurrentLevelData)
    {
        // Accepts 1 up to and including MaxSnapshotSize; a width or height of 0 drops the
        // snapshot.
        const auto inRange = [](int size) { return size > 0 && size <= MaxSnapshotSize; };
        if (!inRange(level->Width) || !inRange(level->Height))
        {
            // The message is built before the pointer is cleared, because `level` refers to that
            // same pointer.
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
    // Nothing loaded means nothing to write, so a pause or shutdown before the first load leaves
    // the stored entry untouched.
    if (!_saveData)
    {
        return;
    }
    PreferenceSaveLoadHandler* handler = _shared->saveLoadHandler.get();
    // `force` passes over the throttle but not the key check. Checking here, before WriteSave,
    // also spares turning the record into text that the handler would refuse.
    if (handler == nullptr || (!force && !handler->CanSave()) || !PreferenceSaveLoadHandler::CanUseEntry())
    {
        return;
    }
    // The writer receives a finished text, so later changes to the record do not reach a write
    // already handed over.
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
    // A missing list counts as no wagons.
    return data.UnitWagons ? static_cast<int>(data.UnitWagons->size()) : 0;
}

std::shared_ptr<LevelGridData> SaveDataManager::CurrentLevelData()
{
    return CurrentSaveData().CurrentLevelData;
}

bool SaveDataManager::IsLevelCompleted()
{
    // Compares with <= because SetLevelResources stores whatever count it is given, including one
    // below 0.
    return CurrentSceneResource() <= 0;
}

// Unlike most getters this does not trigger a load; before one it returns none. The caller gets a
// copy, so changes to it must come back through SaveUnitWagonsData.
std::optional<std::vector<UnitWagonData>> SaveDataManager::GetUnitWagonsData() const
{
    return _saveData ? _saveData->UnitWagons : std::nullopt;
}

// Before a load the answer is false, even for an amount of 0.
bool SaveDataManager::IsHaveEnoughGold(int amount) const
{
    return _saveData && _saveData->CurrentGold >= amount;
}

// changes

bool SaveDataManager::TrySpendGold(int amount)
{
    // Spending the exact balance is allowed: 50 of 50 leaves 0, while 51 of 50 returns false and
    // changes nothing. No write is requested here; the new balance is stored with the next one.
    if (!_saveData || _saveData->CurrentGold < amount)
    {
        return false;
    }
    _saveData->CurrentGold = SaturatingSubtract(_saveData->CurrentGold, amount);
    return true;
}

// Applies a change to the loaded record and then requests an ordinary write. If the throttle holds
// that write back, the change stays in memory and goes out with the next accepted one, since a
// write covers the whole record.
template <class Change> void SaveDataManager::ChangeRecord(Change&& change)
{
    if (!_saveData)
    {
        return;
    }
    change(*_saveData);
    Save();
}

// The member pointer selects which of the record's stacks to change. When that stack is null, the
// change and the write are both skipped.
template <class Change> void SaveDataManager::ChangeStack(std::shared_ptr<BaseStack> SaveData::*stack, Change&& change)
{
    if (!_saveData || !((*_saveData).*stack))
    {
        return;
    }
    change(*((*_saveData).*stack));
    Save();
}

void SaveDataManager::AddGold(int amount)
{
    ChangeRecord([amount](SaveData& data) { data.CurrentGold = SaturatingAdd(data.CurrentGold, amount); });
}

void SaveDataManager::DecreaseCurrentSceneResource()
{
    ChangeRecord(
        [](SaveData& data) { data.CurrentLevelResources = SaturatingSubtract(data.CurrentLevelResources, 1); });
}

void SaveDataManager::SetLevelResources(int resourcesLeft)
{
    ChangeRecord([resourcesLeft](SaveData& data) { data.CurrentLevelResources = resourcesLeft; });
}

void SaveDataManager::OnSpeedUpgraded()
{
    ChangeRecord([](SaveData& data) { data.SpeedUpgradeLevel = SaturatingAdd(data.SpeedUpgradeLevel, 1); });
}

void SaveDataManager::OnCapacityUpgraded()
{
    if (!_saveData)
    {
        return;
    }
    // Looked up before anything is changed, so a level without a base capacity leaves the upgrade
    // level as it was.
    const auto base = GameConstants::ResourcesStackMaxSizeMap.find(_saveData->CurrentLevel);
    if (base == GameConstants::ResourcesStackMaxSizeMap.end())
    {
        engine::Log::Warning("Capacity upgrade skipped: level " + std::to_string(_saveData->CurrentLevel) +
                             " has no base capacity.");
        return;
    }
    // The capacity is computed from the level before the upgrade, so level 1 stands for the plain
    // base. With a base of 50 and a factor of 10, going from level 1 to 2 gives 50 + 1 * 10 = 60,
    // and from 2 to 3 gives 70.
    const int old = _saveData->CapacityUpgradeLevel;
    _saveData->CapacityUpgradeLevel = SaturatingAdd(old, 1);
    // Requests the write as well, so the new level and the new capacity are stored together.
    SetResourcesMaxStackSize(
        SaturatingAdd(base->second, SaturatingMultiply(old, GameConstants::CapacityIncreaseFactor)));
}

void SaveDataManager::OnWagonBuy()
{
    ChangeRecord([](SaveData& data) { data.BoughtWagonCount = SaturatingAdd(data.BoughtWagonCount, 1); });
}

void SaveDataManager::SetUnlockedWagonLevel(int level)
{
    ChangeRecord([level](SaveData& data) { data.UnlockedWagonLevel = level; });
}

void SaveDataManager::SetGoldStackSize(int currentStackCount)
{
    ChangeStack(&SaveData::GoldStack, [currentStackCount](BaseStack& stack) { stack.SetSize(currentStackCount); });
}

void SaveDataManager::SetGoldMaxStackSize(int maxSize)
{
    ChangeStack(&SaveData::GoldStack, [maxSize](BaseStack& stack) { stack.SetMaxSize(maxSize); });
}

void SaveDataManager::SetResourcesStackSize(int currentStackCount)
{
    ChangeStack(&SaveData::ResourcesStack, [currentStackCount](BaseStack& stack) { stack.SetSize(currentStackCount); });
}

void SaveDataManager::SetResourcesMaxStackSize(int maxSize)
{
    ChangeStack(&SaveData::ResourcesStack, [maxSize](BaseStack& stack) { stack.SetMaxSize(maxSize); });
}

void SaveDataManager::SaveUnitWagonsData(std::optional<std::vector<UnitWagonData>> wagonsData)
{
    // A record without its wagon list is unusable at the next load: no list is stored as an empty one.
    ChangeRecord([&wagonsData](SaveData& data) {
        data.UnitWagons = wagonsData ? std::move(*wagonsData) : std::vector<UnitWagonData>{};
    });
}

void SaveDataManager::SaveLevelState(std::shared_ptr<LevelGridData> levelData)
{
    // The record takes over the caller's pointer, not a copy of the layout: later edits through
    // another pointer to it show up in the next write. A null pointer clears the snapshot.
    ChangeRecord([&levelData](SaveData& data) { data.CurrentLevelData = std::move(levelData); });
}

void SaveDataManager::SetTutorialStep(int currentStepIndex)
{
    ChangeRecord([currentStepIndex](SaveData& data) { data.TutorialStep = currentStepIndex; });
}

void SaveDataManager::OnTutorialFinished()
{
    // From this write on, Adopt accepts the stored record; until then a restart begins a new game.
    ChangeRecord([](SaveData& data) { data.IsTutorialFinished = true; });
}

void SaveDataManager::ResetTutorial()
{
    ChangeRecord([](SaveData& data) {
        // This affects more than the tutorial: once stored, an unfinished record is replaced by a
        // new game at the next load, unless OnTutorialFinished is called and written first.
        data.IsTutorialFinished = false;
        data.TutorialStep = 0;
    });
}

// level changes

void SaveDataManager::SetCurrentLevel(int level)
{
    // Loads the record if needed, unlike the changes made through ChangeRecord.
    SaveData& data = CurrentSaveData();
    // An unknown level must not be stored, since Adopt would reject the whole record at the next
    // load.
    if (!GameConstants::LevelResourceMap.contains(level))
    {
        engine::Log::Warning("SetCurrentLevel skipped: " + std::to_string(level) + " is not a level of the game.");
        return;
    }
    // Only the level number changes; resources, stacks and the snapshot keep their values.
    // ProceedToNextLevel is the one that starts a level afresh.
    data.CurrentLevel = level;
    Save(true);
}

void SaveDataManager::ProceedToNextLevel(int nextLevel, int gems, int tutorialStep)
{
    if (!_saveData)
    {
        return;
    }
    // Both tables must know the level; a lookup that cannot fail keeps a missing entry from throwing.
    const auto resources = GameConstants::LevelResourceMap.find(nextLevel);
    const auto capacity = GameConstants::ResourcesStackMaxSizeMap.find(nextLevel);
    if (resources == GameConstants::LevelResourceMap.end() || capacity == GameConstants::ResourcesStackMaxSizeMap.end())
    {
        engine::Log::Error("ProceedToNextLevel skipped: " + std::to_string(nextLevel) + " is not a level of the game.");
        return;
    }
    // The whole record is replaced: gold, upgrades, wagons and stacks return to their starting
    // values, and the old snapshot is dropped. Only the gems and tutorial step passed in carry
    // over. Stack pointers obtained earlier belong to the old record and should be fetched again.
    _saveData = SaveData::Create(GameConstants::InitialGold, nextLevel, resources->second, capacity->second,
                                 GameConstants::DefaultGoldStackSize, gems, tutorialStep);
    Save(true);
}
} // namespace Velmora
