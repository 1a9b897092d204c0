#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqliteDatabase.h"
#include "engine/world/World.h"
#include "game/save_system/SaveDataManager.h"
#include "game/save_system/SaveDataSerializer.h"
#include "game/save_system/SaveWriter.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using testing_support::CipherKeyEnvironment;
using testing_support::TestWorld;
using Velmora::LevelGridData;
using Velmora::SaveDataManager;
using Velmora::SaveWriter;

struct SaveWriterTest : ::testing::Test
{
    CipherKeyEnvironment environment;
    TestWorld world{testing_support::SaveTestOptions(true)};

    engine::PreferenceStore& Store() { return world->Preferences(); }
    SaveWriter::Write Plain(const std::string& text) { return {text, std::nullopt, &Store()}; }
    // Holds the store's write lock from a second connection until released.
    void Block()
    {
        ASSERT_TRUE(_blocker.Open(Store().FilePath()));
        ASSERT_TRUE(_blocker.Execute("BEGIN IMMEDIATE"));
    }
    void Release() { ASSERT_TRUE(_blocker.Execute("COMMIT")); }
    // Waits (at most 10 s) until the writer has begun the write of the given text.
    void WaitUntilStarted(const std::string& text)
    {
        for (int i = 0; i < 1000 && Store().GetString("save") != text; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(Store().GetString("save"), text);
    }

  private:
    engine::SqliteDatabase _blocker;
};

TEST_F(SaveWriterTest, WritesLeaveInOrderAndFinishLeavesTheLastOneDurable)
{
    SaveWriter writer(&world->Dispatcher());
    int seen = 0;
    for (int generation = 1; generation <= 200; ++generation)
    {
        writer.Submit(Plain(std::to_string(generation)));
        const std::string stored = Store().GetString("save", "0");
        EXPECT_GE(std::stoi(stored), seen) << "a write left before an earlier one";
        seen = std::stoi(stored);
    }
    writer.Finish();
    EXPECT_EQ(Store().GetString("save"), "200");
    EXPECT_EQ(engine::PreferenceStore::Open(Store().FilePath().parent_path())->GetString("save"), "200");
    EXPECT_TRUE(world.Log().Lines().empty());
}

// While the first write waits for the locked store, the second is replaced by the third before it starts: two
// writes are tried, each failure is one line, and the newest text is what the store keeps.
TEST_F(SaveWriterTest, ANewerWriteReplacesOneNotYetStartedAndEachFailureIsOneLine)
{
    SaveWriter writer(&world->Dispatcher());
    Block();
    writer.Submit(Plain("first"));
    WaitUntilStarted("first");
    writer.Submit(Plain("second"));
    writer.Submit(Plain("third"));
    writer.Finish();
    EXPECT_EQ(world.Log().CountContaining("Preferences: cannot write to"), 2);
    EXPECT_EQ(world.Log().Lines().size(), 2u);
    Release();
    Store().Flush();
    EXPECT_EQ(engine::PreferenceStore::Open(Store().FilePath().parent_path())->GetString("save"), "third");
}

// The log's sink need not be thread-safe: a line from the writer reaches it on the main thread, with the work
// posted for the next frame, without anyone waiting for the writer.
TEST_F(SaveWriterTest, TheWritersLinesReachTheLogOnTheMainThread)
{
    std::vector<std::thread::id> threads;
    const engine::LogSink previous = engine::Log::SetSink(
        [&threads](engine::LogLevel, std::string_view) { threads.push_back(std::this_thread::get_id()); });
    SaveWriter writer(&world->Dispatcher());
    Block();
    writer.Submit(Plain("failing"));
    WaitUntilStarted("failing");
    for (int frame = 0; frame < 1000 && threads.empty(); ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step();
    }
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    Release();
    writer.Finish();
    engine::Log::SetSink(previous);
}

TEST_F(SaveWriterTest, EncipheredWritesDecipherToTheirText)
{
    SaveWriter writer(&world->Dispatcher());
    writer.Submit({R"({"a":"ü"})", std::string("Pq7&Lm3!Tv9@Hw2%"), &Store()});
    writer.Finish();
    EXPECT_NE(Store().GetString("save"), R"({"a":"ü"})");
    EXPECT_EQ(Velmora::Utility::DESCrypto::Decrypt(Store().GetString("save")), R"({"a":"ü"})");
}

std::optional<LevelGridData> LevelOneFile()
{
    std::ifstream stream(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "LevelData" / "Level_1.json");
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return Velmora::SaveDataSerializer::ReadLevel(text, engine::JsonNaming::MemberNames).record;
}

void Print(int fd, const std::string& line)
{
    const std::string text = line + "\n";
    static_cast<void>(::write(fd, text.data(), text.size()));
}

// The child's game: forced writes of a level-1 record, the gems counting the writes, every third one waited for.
[[noreturn]] void PlayAndWrite(const std::filesystem::path& directory, int out, const LevelGridData& snapshot)
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::WorldSettings settings;
    settings.dataDirectory = directory;
    settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    engine::World world(settings);
    auto* manager = world.CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
    int generation = manager->CurrentGems();
    Print(out, "ready");
    for (;;)
    {
        ++generation;
        manager->ProceedToNextLevel(1, generation, 0);
        manager->SaveLevelState(std::make_shared<LevelGridData>(snapshot));
        manager->SetCurrentLevel(1);
        Print(out, "asked " + std::to_string(generation));
        if (generation % 3 == 0)
        {
            SaveDataManager::FinishWrites();
            Print(out, "durable " + std::to_string(generation));
        }
    }
}

// The last number printed after the given word, if any.
std::optional<int> Last(const std::string& printed, const std::string& word)
{
    std::optional<int> last;
    const std::string prefix = word + " ";
    for (std::size_t at = printed.find(prefix); at != std::string::npos; at = printed.find(prefix, at + 1))
    {
        if (at == 0 || printed[at - 1] == '\n')
        {
            const std::size_t end = printed.find('\n', at);
            if (end != std::string::npos)
            {
                last = std::stoi(printed.substr(at + prefix.size(), end - at - prefix.size()));
            }
        }
    }
    return last;
}

// SIGKILL at random moments while the game writes through the background writer: the store always reopens with
// a whole save, the newest one made durable or a later one, which the game loads without a word.
TEST(SaveWriter, AGameKilledWhileWritingLeavesAWholeSaveThatLoads)
{
    const CipherKeyEnvironment environment;
    const std::optional<LevelGridData> snapshot = LevelOneFile();
    ASSERT_TRUE(snapshot.has_value());
    const storage_tests::TempDirectory dir;
    std::mt19937 random(20270101u);
    std::uniform_int_distribution<int> delayMs(0, 60);
    int durable = 0;
    int writesSeen = 0;
    for (int round = 0; round < 30; ++round)
    {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(fds[0]);
            PlayAndWrite(dir.Path(), fds[1], *snapshot);
        }
        ::close(fds[1]);
        // Odd rounds may also hit the game while it loads; even rounds let it start writing first.
        std::string printed;
        char buffer[4096];
        if (round % 2 == 0)
        {
            while (printed.find("ready\n") == std::string::npos)
            {
                const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
                ASSERT_GT(got, 0) << "round " << round;
                printed.append(buffer, static_cast<std::size_t>(got));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (ssize_t got = 0; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        {
            printed.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fds[0]);
        const int lastDurable = Last(printed, "durable").value_or(durable);
        const int lastAsked = Last(printed, "asked").value_or(lastDurable);

        testing_support::LogCapture log;
        engine::WorldSettings settings;
        settings.dataDirectory = dir.Path();
        settings.assetsRoot = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        engine::World world(settings);
        auto* manager = world.CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
        const int gems = manager->CurrentGems();
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front().text;
        EXPECT_GE(gems, lastDurable) << "round " << round << ": a durable save was lost";
        // The write asked for after the last line printed may have landed too.
        EXPECT_LE(gems, lastAsked + 1) << "round " << round;
        if (gems > 0)
        {
            EXPECT_EQ(manager->CurrentLevel(), 1) << "round " << round;
            EXPECT_TRUE(manager->IsTutorialFinished()) << "round " << round;
        }
        writesSeen = std::max(writesSeen, gems);
        durable = gems;
    }
    // The games made progress, so the kills really came while they wrote.
    EXPECT_GT(writesSeen, 20);

    engine::SqliteDatabase database;
    ASSERT_TRUE(database.Open(dir.Path() / engine::PreferenceStore::FileName));
    engine::SqliteStatement check = database.Prepare("PRAGMA integrity_check");
    ASSERT_EQ(check.Step(), engine::SqliteStatement::StepResult::Row);
    EXPECT_EQ(check.Text(0), "ok");
}
} // namespace
