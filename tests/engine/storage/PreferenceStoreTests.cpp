/*
 * Exercises the preference store through its public calls: values in memory and on disk, commits
 * seen by a second connection, fallback when a file cannot be opened, retry after a lock,
 * replacement of a damaged file and survival of a killed writer. Tests of what reached the disk
 * open another store on the same directory, because the first object could answer from its own
 * memory. DamagePage builds broken files from a closed store. The kill test runs a helper through
 * WriterProcess, reads its printed generations with LastFinished and compares them with the stored
 * ones.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SqliteDatabase.h"
#include "tests/engine/storage/PreferenceWriterValue.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program; posix_spawn gets it so that the helper inherits
// the test's environment.
extern char** environ;

namespace
{
using engine::PreferenceStore;
using storage_tests::TempDirectory;
using testing_support::LogCapture;

// The same behaviour is expected of a store in memory and one on disk.
class PreferenceValues : public testing::TestWithParam<bool>
{
  protected:
    std::unique_ptr<PreferenceStore> OpenStore() { return PreferenceStore::Open(GetParam() ? _dir.Path() : ""); }

    // Being a fixture member, the directory is new for each test and outlives the store, which is
    // a local of the test body.
    TempDirectory _dir;
};

TEST_P(PreferenceValues, TextAndIntegerValuesWithDefaultsAndKinds)
{
    // Capturing starts before the store opens, so the empty-log check at the end covers opening as
    // well as the missing-key reads and deletes.
    LogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(store->IsPersistent(), GetParam());
    EXPECT_FALSE(store->HasKey("save"));
    EXPECT_EQ(store->GetString("save"), "");
    EXPECT_EQ(store->GetString("save", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("first_interstitial"), 0);
    EXPECT_EQ(store->GetInt("first_interstitial", 7), 7);

    store->SetString("save", "text \xE2\x82\xAC");
    store->SetInt("first_interstitial", -5);
    EXPECT_TRUE(store->HasKey("save"));
    EXPECT_EQ(store->GetString("save"), "text \xE2\x82\xAC");
    EXPECT_EQ(store->GetInt("first_interstitial"), -5);
    // A key holds one kind at a time; asking for the other kind gives the default.
    EXPECT_EQ(store->GetInt("save", 3), 3);
    EXPECT_EQ(store->GetString("first_interstitial", "d"), "d");
    // Writing the other kind replaces the value: GetInt then gives 9 and GetString falls back to
    // "d", so the old text must not linger beside the number.
    store->SetInt("save", 9);
    EXPECT_EQ(store->GetInt("save"), 9);
    EXPECT_EQ(store->GetString("save", "d"), "d");

    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    store->DeleteKey("save");
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("save"));
    store->Flush();
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(MemoryAndDisk, PreferenceValues, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Disk" : "Memory"; });

TEST(PreferenceStore, ValuesSurviveAReopen)
{
    TempDirectory dir;
    // At 102400 bytes the value exceeds SQLite's largest page size, 65536, so it has to be stored
    // across several pages.
    const std::string big(100 * 1024, 'q');
    {
        // The inner scope destroys this store before the next one opens, so everything checked
        // below comes from the file.
        auto store = PreferenceStore::Open(dir.Path());
        store->SetString("save", big);
        store->SetInt("first_interstitial", 1);
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        store->SetString("kind", "text");
        store->SetInt("kind", 2);
        // The lowest 32-bit integer is written as a subtraction because 2147483648 does not fit in
        // an int.
        store->SetInt("limit", -2147483647 - 1);
    }
    auto store = PreferenceStore::Open(dir.Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->FilePath(), dir.Path() / PreferenceStore::FileName);
    EXPECT_EQ(store->GetString("save"), big);
    EXPECT_EQ(store->GetInt("first_interstitial"), 1);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("kind"), 2);
    EXPECT_EQ(store->GetInt("limit"), -2147483647 - 1);
}

TEST(PreferenceStore, EveryWriteIsCommittedWhenItReturns)
{
    TempDirectory dir;
    // The writer stays open while the reader looks, so a store that saved only on destruction
    // would fail here.
    auto writer = PreferenceStore::Open(dir.Path());
    writer->SetString("save", "one");
    writer->DeleteKey("save");
    writer->SetInt("n", 4);
    // A second connection sees the writes without any flush.
    auto reader = PreferenceStore::Open(dir.Path());
    EXPECT_FALSE(reader->HasKey("save"));
    EXPECT_EQ(reader->GetInt("n"), 4);
}

TEST(PreferenceStore, UnopenableStoreFallsBackToMemoryWithOneErrorLine)
{
    TempDirectory dir;
    // A regular file stands where a parent directory is needed, so nothing can be created below
    // it, whatever rights the user running the test has.
    std::ofstream(dir.Path() / "file") << "not a directory";
    std::filesystem::create_directories(dir.Path() / "corrupt");
    // These bytes lack the header that starts an SQLite database, so the file exists but cannot be
    // read as one.
    const std::string garbage(4096, '\x5A');
    std::ofstream(dir.Path() / "corrupt" / PreferenceStore::FileName) << garbage;

    for (const std::filesystem::path& place : {dir.Path() / "file" / "prefs", dir.Path() / "corrupt"})
    {
        LogCapture log;
        auto store = PreferenceStore::Open(place);
        ASSERT_EQ(log.Lines().size(), 1u) << place;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("preferences are kept in memory for this run"), std::string::npos);
        EXPECT_FALSE(store->IsPersistent());
        store->SetString("save", "kept");
        store->Flush();
        EXPECT_EQ(store->GetString("save"), "kept");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // The unreadable file is left as it was, for someone to look at.
    std::ifstream stream(dir.Path() / "corrupt" / PreferenceStore::FileName, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, garbage);
}

TEST(PreferenceStore, AFailedWriteIsKeptAndRetriedByFlush)
{
    TempDirectory dir;
    auto store = PreferenceStore::Open(dir.Path());
    store->SetString("save", "old");
    engine::SqliteDatabase blocker;
    ASSERT_TRUE(blocker.Open(dir.Path() / PreferenceStore::FileName));
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write of its own. "old" has to
    // be stored before this, since the store's own connection cannot write until the COMMIT.
    ASSERT_TRUE(blocker.Execute("BEGIN IMMEDIATE"));
    {
        LogCapture log;
        store->SetString("save", "new");
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
        EXPECT_EQ(store->GetString("save"), "new");
        store->Flush();
        // The count goes from 1 to 2 because Flush tries the pending write again while the lock is
        // still held; the value must stay pending after that failure too.
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
    }
    ASSERT_TRUE(blocker.Execute("COMMIT"));
    LogCapture log;
    store->Flush();
    EXPECT_TRUE(log.Lines().empty());
    // A separate store reads the file while the first is still open, so "new" must have been
    // written by the Flush and not merely remembered.
    EXPECT_EQ(PreferenceStore::Open(dir.Path())->GetString("save"), "new");
}

// A store file with `rows` text values, closed, whose B-tree page of the named table or index is then overwritten
// with garbage; the damaged file's bytes are returned.
std::string DamagePage(const std::filesystem::path& directory, int rows, const std::string& treeName)
{
    {
        // The store is closed at the end of this scope, before the file is inspected and
        // overwritten directly.
        auto store = PreferenceStore::Open(directory);
        for (int i = 0; i < rows; ++i)
        {
            // The letter follows from the row number, so tests can work out any value: key7 holds
            // 100 times 'h', and key30 holds 'e' because 30 % 26 is 4.
            store->SetString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
        }
    }
    const std::filesystem::path file = directory / PreferenceStore::FileName;
    std::int64_t root = 0;
    std::int64_t pageSize = 0;
    {
        engine::SqliteDatabase database;
        EXPECT_TRUE(database.Open(file));
        // SQLite's schema table gives the root page of each table and index. The statements are
        // declared after the database, so they are destroyed before it closes.
        engine::SqliteStatement page = database.Prepare("SELECT rootpage FROM sqlite_master WHERE name = ?1");
        EXPECT_TRUE(page.BindText(1, treeName));
        EXPECT_EQ(page.Step(), engine::SqliteStatement::StepResult::Row);
        root = page.Int(0);
        engine::SqliteStatement size = database.Prepare("PRAGMA page_size");
        EXPECT_EQ(size.Step(), engine::SqliteStatement::StepResult::Row);
        pageSize = size.Int(0);
    }
    // Page 1 holds the file header and the schema. Damaging a later page leaves the file
    // recognisable as a database and keeps the offset below from being negative.
    EXPECT_GT(root, 1);
    {
        // Opening for both input and output keeps the existing bytes; output alone would truncate
        // the file.
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1: root page 3 with 4096-byte pages starts at byte 8192, and
        // exactly one page is overwritten.
        stream.seekp((root - 1) * pageSize);
        const std::string garbage(static_cast<std::size_t>(pageSize), '\x5A');
        stream.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    std::ifstream stream(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Opening fails after the statements were prepared: the connection must still close (no leak) and the error
// line must give SQLite's reason, not the outcome of a later successful step.
TEST(PreferenceStore, AStoreThatFailsToOpenSaysWhyAndClosesItsConnection)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"prefs table of another shape",
         [](const std::filesystem::path& directory) {
             // The table already exists under the expected name but without the column that the
             // reason below names.
             engine::SqliteDatabase database;
             ASSERT_TRUE(database.Open(directory / PreferenceStore::FileName));
             ASSERT_TRUE(database.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, other)"));
         },
         "table prefs has no column named kind"},
        {"damaged table pages",
         [](const std::filesystem::path& directory) { static_cast<void>(DamagePage(directory, 300, "prefs")); },
         "database disk image is malformed"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        c.prepare(dir.Path());
        LogCapture log;
        auto store = PreferenceStore::Open(dir.Path());
        EXPECT_FALSE(store->IsPersistent());
        ASSERT_EQ(log.Lines().size(), 1u);
        // The parentheses are part of the search, so the log line must give the reason as the
        // whole bracketed text.
        EXPECT_NE(log.Lines()[0].text.find(std::string("(") + c.reason + ")"), std::string::npos)
            << log.Lines()[0].text;
        // "not an error" is SQLite's message for success; finding it would mean the reason was
        // read after the failure had been overwritten.
        EXPECT_EQ(log.Lines()[0].text.find("not an error"), std::string::npos) << log.Lines()[0].text;
    }
}

// A damaged index page leaves every row readable but makes every write fail: the store keeps the damaged file
// aside, makes a fresh one from every value it holds and goes on writing, after one error line.
TEST(PreferenceStore, ADamagedStoreIsKeptAsideAndMadeAfreshWhileWriting)
{
    TempDirectory dir;
    const std::string damaged = DamagePage(dir.Path(), 300, "sqlite_autoindex_prefs_1");
    const std::filesystem::path aside = dir.Path() / (std::string(PreferenceStore::FileName) + ".damaged");
    {
        LogCapture log;
        auto store = PreferenceStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        // Opening and reading do not bring the damage to light; it shows at the first write, which
        // has to update the index.
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(store->GetString("key7"), std::string(100, 'h'));

        store->SetString("save", "new");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("is damaged"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(aside.string()), std::string::npos) << log.Lines()[0].text;
        store->SetInt("later", 3);
        store->DeleteKey("key8");
        store->Flush();
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    auto store = PreferenceStore::Open(dir.Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetString("save"), "new");
    EXPECT_EQ(store->GetInt("later"), 3);
    EXPECT_FALSE(store->HasKey("key8"));
    // Steps of 37 sample rows 0, 37, 74 and so on up to 296, which passes over the deleted key8.
    for (int i = 0; i < 300; i += 37)
    {
        EXPECT_EQ(store->GetString("key" + std::to_string(i)), std::string(100, static_cast<char>('a' + i % 26)));
    }
    std::ifstream stream(aside, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(kept == damaged) << "the damaged file was not kept as it was";

    engine::SqliteDatabase database;
    ASSERT_TRUE(database.Open(dir.Path() / PreferenceStore::FileName));
    engine::SqliteStatement check = database.Prepare("PRAGMA integrity_check");
    ASSERT_EQ(check.Step(), engine::SqliteStatement::StepResult::Row);
    EXPECT_EQ(check.Text(0), "ok");
}

// Runs the writer helper with its output on a pipe; Kill() ends it and returns what it printed.
class WriterProcess
{
  public:
    WriterProcess(const std::filesystem::path& helper, const std::filesystem::path& directory)
    {
        int fds[2];
        if (pipe(fds) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end, and its copy of the read end
        // is closed.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // Named strings keep the pointers in argv valid until posix_spawn has returned.
        const std::string helperText = helper.string();
        const std::string directoryText = directory.string();
        char writes[] = "1000000";
        char* argv[] = {const_cast<char*>(helperText.c_str()), const_cast<char*>(directoryText.c_str()), writes,
                        nullptr};
        // posix_spawn returns an error number and may leave the pid unspecified, so it is reset to
        // the value that Started() and Kill() take as no child.
        if (posix_spawn(&_pid, helperText.c_str(), &actions, nullptr, argv, environ) != 0)
        {
            _pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its write end, or the reads in Kill() would never reach end of
        // file after the child's death.
        close(fds[1]);
        _output = fds[0];
    }
    // Ends the child even when an assertion leaves the test early. After an explicit Kill() both
    // members are -1, so this second call does nothing.
    ~WriterProcess() { static_cast<void>(Kill()); }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    [[nodiscard]] bool Started() const { return _pid > 0; }

    // Blocks until the writer has opened the store and printed its first line; false if it ended first.
    [[nodiscard]] bool WaitForReady()
    {
        char buffer[256];
        while (_printed.find('\n') == std::string::npos)
        {
            const ssize_t got = read(_output, buffer, sizeof buffer);
            if (got <= 0)
            {
                return false;
            }
            // One read may bring more than the first line; the surplus stays in _printed for
            // Kill() to return.
            _printed.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }

    // Kills the writer with SIGKILL and returns everything it printed.
    [[nodiscard]] std::string Kill()
    {
        std::string printed = std::move(_printed);
        _printed.clear();
        if (_pid > 0)
        {
            // The kill comes before the pipe is drained, since reading to the end would otherwise
            // wait for the writer to finish. Bytes already in the pipe survive the child.
            kill(_pid, SIGKILL);
            int status = 0;
            // Waiting reaps the child and makes sure it is gone before the caller opens the same
            // store.
            waitpid(_pid, &status, 0);
            _pid = -1;
        }
        if (_output >= 0)
        {
            char buffer[4096];
            ssize_t got = 0;
            while ((got = read(_output, buffer, sizeof buffer)) > 0)
            {
                printed.append(buffer, static_cast<std::size_t>(got));
            }
            close(_output);
            _output = -1;
        }
        return printed;
    }

  private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _printed;
};

std::filesystem::path WriterHelper()
{
    // The variable names the helper's folder; without it the helper is expected beside the running
    // test binary. If the link cannot be read the folder is empty, and the caller's existence
    // check decides.
    const char* helpers = std::getenv("VELMORA_TEST_HELPERS");
    std::error_code ignored;
    const std::filesystem::path folder = helpers && *helpers
                                             ? std::filesystem::path(helpers)
                                             : std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    return folder / "velmora_preference_writer";
}

// The last generation the writer printed as finished, if any; its "ready" line does not count.
std::optional<int> LastFinished(const std::string& printed)
{
    std::optional<int> last;
    std::size_t start = 0;
    // Only lines ended by a newline count, so a number cut off by the kill is ignored: "ready
    // 5\n6\n7\n8" gives 7, and "ready 5\n" gives none.
    for (std::size_t end = printed.find('\n'); end != std::string::npos; end = printed.find('\n', start))
    {
        const std::string_view line(printed.data() + start, end - start);
        int value = 0;
        if (!line.starts_with("ready") &&
            std::from_chars(line.data(), line.data() + line.size(), value).ec == std::errc())
        {
            last = value;
        }
        start = end + 1;
    }
    return last;
}

TEST(PreferenceStore, KilledWriterLeavesTheOldOrTheNewValueWhole)
{
    const std::filesystem::path helper = WriterHelper();
    ASSERT_TRUE(std::filesystem::exists(helper)) << helper;
    TempDirectory dir;
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on timing.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int committed = 0;
    for (int round = 0; round < 40; ++round)
    {
        std::string printed;
        {
            WriterProcess writer(helper, dir.Path());
            ASSERT_TRUE(writer.Started());
            // Odd rounds may also hit the writer while it opens the store; even rounds let it start writing.
            const bool waitForWrites = round % 2 == 0;
            if (waitForWrites)
            {
                ASSERT_TRUE(writer.WaitForReady()) << "round " << round;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            printed = writer.Kill();
        }
        // All rounds share one directory, so a writer killed before printing a number should leave
        // at least what the previous round found.
        const int finished = LastFinished(printed).value_or(committed);

        auto store = PreferenceStore::Open(dir.Path());
        ASSERT_TRUE(store->IsPersistent()) << "round " << round;
        const int generation = store->GetInt(storage_tests::GenerationKey, 0);
        if (!store->HasKey(storage_tests::GenerationKey))
        {
            // Only before the first write ever finished; the text, written first, may be there already.
            EXPECT_EQ(finished, 0) << "round " << round << ": a committed value was lost";
            if (store->HasKey(storage_tests::TextKey))
            {
                // Without a stored generation the writer starts from 0, so the only text it can
                // have left is that of generation 1.
                EXPECT_EQ(storage_tests::WriterGeneration(store->GetString(storage_tests::TextKey)), 1);
            }
            continue;
        }
        const std::optional<int> textGeneration =
            storage_tests::WriterGeneration(store->GetString(storage_tests::TextKey));
        ASSERT_TRUE(textGeneration.has_value()) << "round " << round << ": the text value is not whole";
        // Each value is the last finished write or the one in flight; the text is written first.
        EXPECT_TRUE(generation == finished || generation == finished + 1) << "round " << round;
        EXPECT_TRUE(*textGeneration == finished || *textGeneration == finished + 1) << "round " << round;
        // With 12 finished, text and generation may be 12 and 12, 13 and 12, or 13 and 13. A text
        // of 12 beside generation 13 fails here.
        EXPECT_TRUE(*textGeneration == generation || *textGeneration == generation + 1) << "round " << round;
        // The stored generation is kept, not the printed one, because a write can commit just
        // before its line is printed; the next writer continues from it.
        committed = generation;
    }
    // The writers made progress, so the kills really interrupted writes.
    EXPECT_GT(committed, 20);

    engine::SqliteDatabase database;
    ASSERT_TRUE(database.Open(dir.Path() / PreferenceStore::FileName));
    engine::SqliteStatement check = database.Prepare("PRAGMA integrity_check");
    ASSERT_EQ(check.Step(), engine::SqliteStatement::StepResult::Row);
    EXPECT_EQ(check.Text(0), "ok");
}
} // namespace
