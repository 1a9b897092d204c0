#pragma once
// Owning wrapper of one prepared SQLite statement; finalised on destruction, never copied. It must not outlive
// its connection.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine
{
class SqliteStatement
{
  public:
    enum class StepResult
    {
        Row,
        Done,
        Failed,
    };

    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* handle) : _handle(handle) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    [[nodiscard]] bool IsValid() const { return _handle != nullptr; }

    // Parameters are numbered from 1. The text is copied by SQLite.
    [[nodiscard]] bool BindText(int index, std::string_view text);
    [[nodiscard]] bool BindInt(int index, std::int64_t value);
    [[nodiscard]] StepResult Step();
    // Makes the statement ready to run again and clears its parameters.
    void Reset();

    // Columns are numbered from 0 and read from the current row.
    [[nodiscard]] bool IsNull(int column) const;
    [[nodiscard]] bool IsInteger(int column) const;
    [[nodiscard]] std::int64_t Int(int column) const;
    [[nodiscard]] std::string Text(int column) const;

  private:
    sqlite3_stmt* _handle = nullptr;
};
} // namespace engine
