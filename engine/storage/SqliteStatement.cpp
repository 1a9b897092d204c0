/*
 * Runs one prepared statement through binding, stepping and column reads, turning SQLite result
 * codes into bools and StepResult values. A caller binds parameters, steps for as long as Row
 * comes back, reads columns while a row is current, and resets before binding again.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine
{
SqliteStatement::~SqliteStatement()
{
    // Finalising a null handle does nothing, so empty and moved-from statements need no test here.
    sqlite3_finalize(_handle);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Moving a statement onto itself would otherwise finalise the handle and then store the
    // dangling pointer back.
    if (this != &other)
    {
        sqlite3_finalize(_handle);
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

bool SqliteStatement::BindText(int index, std::string_view text)
{
    return sqlite3_bind_text64(_handle, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value)
{
    return sqlite3_bind_int64(_handle, index, value) == SQLITE_OK;
}

SqliteStatement::StepResult SqliteStatement::Step()
{
    switch (sqlite3_step(_handle))
    {
    case SQLITE_ROW:
        return StepResult::Row;
    case SQLITE_DONE:
        return StepResult::Done;
    default:
        return StepResult::Failed;
    }
}

void SqliteStatement::Reset()
{
    sqlite3_reset(_handle);
    // sqlite3_reset keeps the bound values, so they are cleared separately; every parameter is
    // NULL until bound again.
    sqlite3_clear_bindings(_handle);
}

bool SqliteStatement::IsNull(int column) const
{
    return sqlite3_column_type(_handle, column) == SQLITE_NULL;
}

bool SqliteStatement::IsInteger(int column) const
{
    return sqlite3_column_type(_handle, column) == SQLITE_INTEGER;
}

std::int64_t SqliteStatement::Int(int column) const
{
    return sqlite3_column_int64(_handle, column);
}

std::string SqliteStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    // Asked after sqlite3_column_text, which may convert the value to UTF-8: the byte count must
    // be that of the converted text.
    const int length = sqlite3_column_bytes(_handle, column);
    return text ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}
} // namespace engine
