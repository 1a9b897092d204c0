#pragma once
// Persistent key-value preferences (text and integer values) in one SQLite file of the user's data directory.
// The running world opens it once and owns it. The main thread uses it; one background writer may write through
// it at the same time (the save writer): values and the connection each have a mutex, so a reader never waits
// for the disk, and a writer waits only for another writer's commit.
//
// Durability: every set and delete commits its own transaction (BEGIN IMMEDIATE, WAL, synchronous=FULL) before
// it returns, so a crash or kill at any moment leaves each value either old or new, whole. A write that fails
// (disk full, file locked) stays in memory, visible to readers, and is retried on the next write and on Flush.
// A store that cannot be opened keeps its values in memory for the run, after one error line. A store found
// damaged while writing is moved aside and made afresh from every value held, after one error line.

#include "engine/core/Log.h"
#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{
class PreferenceStore
{
  public:
    static constexpr std::string_view FileName = "preferences.db";

    // A line the store would log; handed back by the writes that do not log themselves.
    struct Message
    {
        LogLevel level = LogLevel::Error;
        std::string text;
    };
    using Messages = std::vector<Message>;

    // Opens (or creates) the store in the given directory; an empty path gives a store in memory.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& directory);

    // A store in memory.
    PreferenceStore() = default;
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // values
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The text value of the key; the default when the key is absent or holds an integer.
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The integer value of the key; the default when the key is absent or holds a text.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    // Sets the value, replacing any earlier value of either kind.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    // Removes the key; removing an absent key does nothing.
    void DeleteKey(std::string_view key);
    // SetString for a thread whose lines must not reach the log directly: what it would log is added to
    // `messages` instead. True when the value is durable.
    [[nodiscard]] bool SetStringReporting(std::string_view key, std::string_view value, Messages& messages);

    // Makes every write so far durable: retries writes that failed before, and logs if they fail again.
    void Flush();

    // storage
    // True when values go to a file; false for a store in memory.
    [[nodiscard]] bool IsPersistent() const { return _persistent.load(); }
    // The database file; empty for a store in memory.
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file; }

  private:
    using Value = std::variant<std::string, int>;
    // Writes not yet committed to the file; an empty value is a delete.
    using Pending = std::map<std::string, std::optional<Value>, std::less<>>;

    [[nodiscard]] bool OpenFile(const std::filesystem::path& directory, std::string& error);
    // Opens the connection at _file with the store's settings and statements; closed again on failure.
    [[nodiscard]] bool Connect(std::string& error);
    // Finalises the statements, then closes the connection.
    void Disconnect();
    [[nodiscard]] bool LoadRows(std::string& error);
    // Records the write in memory; false when there is no file to commit it to.
    [[nodiscard]] bool Remember(std::string_view key, std::optional<Value> value);
    // Commits every pending write in one transaction; false (pending kept, one message) on failure.
    bool CommitPending(Messages& messages);
    // Commits the given writes in one transaction; on failure the reason, and whether the file is damaged.
    [[nodiscard]] bool CommitBatch(const Pending& batch, std::string& reason, bool& corrupt);
    [[nodiscard]] bool WriteRow(const std::string& key, const std::optional<Value>& value);
    // After a corruption error: the damaged file goes aside and a fresh one takes every value held.
    [[nodiscard]] bool Rebuild(const std::string& reason, Messages& messages);
    static void LogAll(const Messages& messages);

    // The connection and its statements, used under _databaseMutex. Declared before the statements so that
    // they are finalised first.
    SqliteDatabase _database;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    std::filesystem::path _file;
    std::atomic<bool> _persistent = false;
    mutable std::mutex _databaseMutex;

    // Values and pending writes, used under _valuesMutex (taken after _databaseMutex when both are held).
    std::map<std::string, Value, std::less<>> _values;
    Pending _pending;
    mutable std::mutex _valuesMutex;
};
} // namespace engine
