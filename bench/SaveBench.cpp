#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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

// A world over a fresh data directory, with the shipped settings.
struct BenchWorld
{
    std::filesystem::path directory;
    std::unique_ptr<engine::World> world;

    BenchWorld()
    {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        directory = std::filesystem::temp_directory_path() / ("velmora-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        engine::WorldSettings settings;
        settings.dataDirectory = directory;
        settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        world = std::make_unique<engine::World>(settings);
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

// A forced write of the whole record through the game-state manager: serialise, encipher, store, flush.
void BM_SaveRecordForcedWrite(benchmark::State& state)
{
    const BenchWorld bench;
    auto* manager = bench.world->CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();
    (void)manager->CurrentLevel();
    manager->ProceedToNextLevel(1, 3, 5);
    manager->SaveLevelState(FullSnapshot());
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
