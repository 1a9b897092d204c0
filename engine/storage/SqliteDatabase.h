#pragma once
// Owning wrapper of one SQLite connection: opened once, closed on destruction, never copied.

#include "engine/storage/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine
{
class SqliteDatabase
{
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;

    // Opens (creating if needed) the database file. On failure the connection stays closed and Error() says why.
    [[nodiscard]] bool Open(const std::filesystem::path& file);
    // Every statement of the connection must have been finalised first; a close that SQLite refuses asserts.
    void Close();
    [[nodiscard]] bool IsOpen() const { return _handle != nullptr; }

    // Runs one or more statements that return no rows.
    [[nodiscard]] bool Execute(std::string_view sql);
    // A prepared statement; an empty one on failure.
    [[nodiscard]] SqliteStatement Prepare(std::string_view sql);

    // SQLite's description of the last failure on this connection.
    [[nodiscard]] std::string Error() const;
    // True when the last failure says the file is damaged or is not a database.
    [[nodiscard]] bool IsCorrupt() const;
    [[nodiscard]] sqlite3* Handle() const { return _handle; }

  private:
    sqlite3* _handle = nullptr;
    std::string _openError;
};
} // namespace engine
