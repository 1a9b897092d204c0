#pragma once
// Persistent key-value preferences (text and integer values) in one SQLite file of the user's data directory.
// The running world opens it once and owns it; it is used from the main thread only.
//
// Durability: every set and delete commits its own transaction (BEGIN IMMEDIATE, WAL, synchronous=FULL) before
// it returns, so a crash or kill at any moment leaves each value either old or new, whole. A write that fails
// (disk full, file locked) stays in memory, visible to readers, and is retried on the next write and on Flush.
// A store that cannot be opened keeps its values in memory for the run, after one error line.

#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine
{
class PreferenceStore
{
  public:
    static constexpr std::string_view FileName = "preferences.db";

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

    // Makes every write so far durable: retries writes that failed before, and logs if they fail again.
    void Flush();

    // storage
    // True when values go to a file; false for a store in memory.
    [[nodiscard]] bool IsPersistent() const { return _database.IsOpen(); }
    // The database file; empty for a store in memory.
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _file; }

  private:
    using Value = std::variant<std::string, int>;

    [[nodiscard]] bool OpenFile(const std::filesystem::path& directory, std::string& error);
    [[nodiscard]] bool LoadRows(std::string& error);
    void Write(std::string_view key, std::optional<Value> value);
    // Commits every pending write in one transaction; false (pending kept, one error line) on failure.
    bool CommitPending();
    [[nodiscard]] bool WriteRow(const std::string& key, const std::optional<Value>& value);

    // Declared before the statements so that they are finalised first.
    SqliteDatabase _database;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    std::filesystem::path _file;

    std::map<std::string, Value, std::less<>> _values;
    // Writes not yet committed to the file; an empty value is a delete.
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
};
} // namespace engine
