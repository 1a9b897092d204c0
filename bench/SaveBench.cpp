#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"
#include "game/save_system/SaveWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace
{
using Velmora::GridCellData;
using Velmora::LevelGridData;
using Velmora::SaveData;
using Velmora::SaveDataSerializer;

// A 43 x 43 level as the largest level holds it: 16 rings of blocks, the rail ring, two houses, inner ground.
std::shared_ptr<LevelGridData> FullSnapshot()
{
    constexpr int Size = 43;
    constexpr int RailRing = 16;
    auto level = std::make_shared<LevelGridData>();
    level->LevelId = 1;
    level->Width = Size;
    level->Height = Size;
    level->InitialState.emplace();
    for (int x = 0; x < Size; ++x)
    {
        for (int y = 0; y < Size; ++y)
        {
            GridCellData cell{x, y, std::nullopt, std::nullopt};
            const int ring = std::min({x, y, Size - 1 - x, Size - 1 - y});
            if (ring < RailRing)
            {
                cell.EntityType = "Resource";
                cell.ResourceTypeId = "resource_ring_" + std::to_string(ring);
            }
            else if (ring == RailRing)
            {
                cell.EntityType = "Rail";
            }
            else if (x == RailRing + 1 && y == Size / 2)
            {
                cell.EntityType = "SellHouse";
            }
            else if (x == Size - RailRing - 2 && y == Size / 2)
            {
                cell.EntityType = "UpgradeHouse";
            }
            level->InitialState->push_back(std::move(cell));
        }
    }
    return level;
}

SaveData FullRecord()
{
    SaveData data = SaveData::Create(100, 1, 1728, 100, 16, 3, 5);
    data.CurrentGold = 123456;
    for (int i = 0; i < 11; ++i)
    {
        data.UnitWagons->push_back({1 + i % 4, 3 + i});
    }
    data.CurrentLevelData = FullSnapshot();
    return data;
}

// Level 1 as its level file holds it: 43 x 43 cells, about 150 KB of save text.
std::shared_ptr<LevelGridData> LevelOneSnapshot()
{
    std::ifstream stream(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "LevelData" / "Level_1.json");
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return std::make_shared<LevelGridData>(
        *SaveDataSerializer::ReadLevel(text, engine::JsonNaming::MemberNames).record);
}

// A world over a fresh data directory, with the shipped settings (or, withoutKey, with no settings at all).
struct BenchWorld
{
    std::filesystem::path directory;
    std::unique_ptr<engine::World> world;

    explicit BenchWorld(bool withoutKey = false)
    {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        directory = std::filesystem::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory / "assets");
        engine::WorldSettings settings;
        settings.dataDirectory = directory;
        settings.assetsRoot = withoutKey ? directory / "assets" : std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        ::unsetenv(Velmora::Utility::DESCrypto::KeyEnvironmentVariable);
        world = std::make_unique<engine::World>(settings);
    }

    // A save manager holding a level-1 record with the level's whole snapshot.
    Velmora::SaveDataManager& LevelOneManager() const
    {
        auto* manager = world->CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();
        (void)manager->CurrentLevel();
        manager->ProceedToNextLevel(1, 3, 5);
        manager->SaveLevelState(LevelOneSnapshot());
        Velmora::SaveDataManager::FinishWrites();
        return *manager;
    }
    ~BenchWorld()
    {
        world.reset();
        std::filesystem::remove_all(directory);
    }
};

void BM_SaveRecordSerialise(benchmark::State& state)
{
    const SaveData data = FullRecord();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string text = SaveDataSerializer::WriteSave(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveRecordSerialise)->Unit(benchmark::kMillisecond);

void BM_SaveRecordEncipher(benchmark::State& state)
{
    const BenchWorld bench;
    const std::string text = SaveDataSerializer::WriteSave(FullRecord());
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string entry = Velmora::Utility::DESCrypto::Encrypt(text);
        bytes = entry.size();
        benchmark::DoNotOptimize(entry.data());
    }
    state.counters["entry_chars"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveRecordEncipher)->Unit(benchmark::kMillisecond);

// The store's share: one text value written and committed, then flushed.
void BM_SaveRecordStoreCommit(benchmark::State& state)
{
    const BenchWorld bench;
    const std::string entry = Velmora::Utility::DESCrypto::Encrypt(SaveDataSerializer::WriteSave(FullRecord()));
    engine::PreferenceStore& store = bench.world->Preferences();
    for (auto _ : state)
    {
        store.SetString("save", entry);
        store.Flush();
    }
}
BENCHMARK(BM_SaveRecordStoreCommit)->Unit(benchmark::kMillisecond);

// What a forced write with a level-1 snapshot costs the frame: serialising, and handing the text to the writer.
void BM_SaveForcedWriteMainThread(benchmark::State& state)
{
    const BenchWorld bench;
    Velmora::SaveDataManager& manager = bench.LevelOneManager();
    for (auto _ : state)
    {
        manager.SetCurrentLevel(1);
    }
    Velmora::SaveDataManager::FinishWrites();
}
BENCHMARK(BM_SaveForcedWriteMainThread)->Unit(benchmark::kMillisecond);

// The writer's own time for that write: enciphering and committing a level-1 save text, from hand-over to durable.
void BM_SaveWriterLevelOne(benchmark::State& state)
{
    const BenchWorld bench;
    SaveData data = SaveData::Create(100, 1, 1728, 100, 16, 3, 5);
    data.CurrentLevelData = LevelOneSnapshot();
    const std::string text = SaveDataSerializer::WriteSave(data);
    const std::optional<std::string> key = Velmora::Utility::DESCrypto::Key();
    Velmora::SaveWriter writer(&bench.world->Dispatcher());
    for (auto _ : state)
    {
        writer.Submit({text, key, &bench.world->Preferences()});
        writer.Finish();
    }
    state.counters["json_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveWriterLevelOne)->Unit(benchmark::kMillisecond);

// A forced write in a run without a cipher key: nothing to serialise, since nothing is written.
void BM_SaveForcedWriteWithoutKey(benchmark::State& state)
{
    const BenchWorld bench(true);
    Velmora::SaveDataManager& manager = bench.LevelOneManager();
    for (auto _ : state)
    {
        manager.SetCurrentLevel(1);
    }
}
BENCHMARK(BM_SaveForcedWriteWithoutKey)->Unit(benchmark::kMicrosecond);

// Pausing the app with a level-1 snapshot: the forced write is made durable before the pause returns.
void BM_SaveRecordForcedWrite(benchmark::State& state)
{
    const BenchWorld bench;
    bench.LevelOneManager();
    for (auto _ : state)
    {
        bench.world->SetApplicationPaused(true);
    }
}
BENCHMARK(BM_SaveRecordForcedWrite)->Unit(benchmark::kMillisecond);

// Reading it back as the first load of a run does: the store's entry, deciphered and parsed.
void BM_SaveRecordLoad(benchmark::State& state)
{
    const BenchWorld bench;
    Velmora::PreferenceSaveLoadHandler handler(-1.0f);
    handler.Save(SaveDataSerializer::WriteSave(FullRecord()));
    for (auto _ : state)
    {
        const auto text = handler.Load();
        const auto record = SaveDataSerializer::ReadSave(*text);
        benchmark::DoNotOptimize(record.record->CurrentLevelData.get());
    }
}
BENCHMARK(BM_SaveRecordLoad)->Unit(benchmark::kMillisecond);
} // namespace
