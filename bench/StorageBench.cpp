// The engine's half of writing the game's save: a ~100 KB record to compact JSON, enciphered, Base64, stored.

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Fields hands each JSON name with its member to a visitor, so one list describes the cell to any
// visitor type V, and a new member takes part only once it is added there.
struct BenchCell
{
    int XCoordinate = 0;
    int YCoordinate = 0;
    std::optional<std::string> EntityType;
    std::optional<std::string> ResourceTypeId;

    template <class V> void Fields(V& v)
    {
        v("XCoordinate", XCoordinate);
        v("YCoordinate", YCoordinate);
        v("EntityType", EntityType);
        v("ResourceTypeId", ResourceTypeId);
    }
};

struct BenchRecord
{
    int CurrentGold = 100;
    int CurrentLevelResources = 1200;
    bool IsTutorialFinished = true;
    std::optional<std::vector<BenchCell>> InitialState;

    template <class V> void Fields(V& v)
    {
        v("CurrentGold", CurrentGold);
        v("CurrentLevelResources", CurrentLevelResources);
        v("IsTutorialFinished", IsTutorialFinished);
        v("InitialState", InitialState);
    }
};

// About 100 KB of snake-case JSON: a 38 x 38 grid of resource, rail and empty cells.
BenchRecord MakeRecord()
{
    BenchRecord record;
    // InitialState starts without a vector, so one is put in before the loop pushes through it;
    // dereferencing an empty optional is undefined.
    record.InitialState.emplace();
    for (int y = 0; y < 38; ++y)
    {
        for (int x = 0; x < 38; ++x)
        {
            BenchCell cell{x, y, std::nullopt, std::nullopt};
            // Sums x + y that divide by 5 stay empty, and this test comes first: sum 3 gives a
            // rail, sum 4 a stone resource, and sum 15 an empty cell although it also divides by
            // 3.
            if ((x + y) % 5 != 0)
            {
                cell.EntityType = (x + y) % 3 == 0 ? "Rail" : "Resource";
                // An optional compares by its content here, so rails get no resource type.
                cell.ResourceTypeId =
                    cell.EntityType == "Resource" ? std::optional<std::string>("Stone") : std::nullopt;
            }
            record.InitialState->push_back(cell);
        }
    }
    return record;
}

const std::string KeyText = "Pq7&Lm3!Tv9@Hw2%";

// The result is the Base64 of a random 16-byte prefix followed by the ciphertext.
std::string Encipher(const std::string& json, const engine::Bytes& key)
{
    engine::CryptoResult prefix = engine::Crypto::SecureRandomBytes(16);
    // The IV is a view of the prefix's first 8 bytes, not a copy, so the cipher must run before
    // the insert below, which may move the buffer.
    const std::span<const std::uint8_t> iv(prefix.bytes.data(), 8);
    const engine::CryptoResult cipher = engine::Crypto::DesCbcEncrypt(key, iv, engine::AsBytes(json));
    prefix.bytes.insert(prefix.bytes.end(), cipher.bytes.begin(), cipher.bytes.end());
    return engine::Base64::Encode(prefix.bytes);
}

void BM_SaveJsonWrite(benchmark::State& state)
{
    const BenchRecord record = MakeRecord();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string json = engine::WriteJson(record, engine::JsonNaming::SnakeCase);
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveJsonWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveKeyDerivation(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The temporary result lives to the end of the full expression, so its data pointer is
        // still valid inside the call.
        benchmark::DoNotOptimize(
            engine::Crypto::Pbkdf2HmacSha1(engine::AsBytes(KeyText), engine::AsBytes(KeyText), 555, 8).bytes.data());
    }
}
BENCHMARK(BM_SaveKeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_SaveEncipher(benchmark::State& state)
{
    // Text and key are prepared once, outside the timing; each iteration pays for the random
    // prefix, the cipher and the Base64.
    const std::string json = engine::WriteJson(MakeRecord(), engine::JsonNaming::SnakeCase);
    const engine::Bytes key =
        engine::Crypto::Pbkdf2HmacSha1(engine::AsBytes(KeyText), engine::AsBytes(KeyText), 555, 8).bytes;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Encipher(json, key).data());
    }
}
BENCHMARK(BM_SaveEncipher)->Unit(benchmark::kMicrosecond);

// The whole path as the game runs it: serialise, derive the key, encipher, set (one committed write).
void BM_SavePathWithCommit(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    const BenchRecord record = MakeRecord();
    {
        // The inner block ends the store's scope before remove_all deletes its directory.
        auto store = engine::PreferenceStore::Open(directory);
        for (auto _ : state)
        {
            const std::string json = engine::WriteJson(record, engine::JsonNaming::SnakeCase);
            // Derived again on every pass, unlike in BM_SaveEncipher, because the whole path is
            // measured.
            const engine::Bytes key =
                engine::Crypto::Pbkdf2HmacSha1(engine::AsBytes(KeyText), engine::AsBytes(KeyText), 555, 8).bytes;
            store->SetString("save", Encipher(json, key));
            store->Flush();
        }
    }
    // With an error_code, remove_all reports a file system failure instead of throwing, so a
    // failed clean-up does not end the run.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    engine::Log::SetSink({});
}
BENCHMARK(BM_SavePathWithCommit)->Unit(benchmark::kMicrosecond);

void BM_SaveJsonRead(benchmark::State& state)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::string json = engine::WriteJson(MakeRecord(), engine::JsonNaming::SnakeCase);
    for (auto _ : state)
    {
        // The naming must be the one the text was written with, so that keys such as current_gold
        // find their member again.
        benchmark::DoNotOptimize(engine::ReadJson<BenchRecord>(json, engine::JsonNaming::SnakeCase));
    }
    engine::Log::SetSink({});
}
BENCHMARK(BM_SaveJsonRead)->Unit(benchmark::kMicrosecond);
} // namespace
