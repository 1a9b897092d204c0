/*
 * Wraps one SQLite connection and turns the library's result codes into bool, an empty statement
 * or an error text. Open stores the handle only on success, and the other calls test it, so a
 * closed object fails quietly instead of passing null to SQLite. Error and IsCorrupt reflect the
 * latest call on the connection, so they must be read before the next one.
 */
#include "engine/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace engine
{
SqliteDatabase::~SqliteDatabase()
{
    Close();
}

// The source is left with a null handle, so its destructor closes nothing.
SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : _handle(std::exchange(other._handle, nullptr)), _openError(std::move(other._openError))
{
}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept
{
    // Without this test, a self-move would close the connection it is meant to keep.
    if (this != &other)
    {
        Close();
        _handle = std::exchange(other._handle, nullptr);
        _openError = std::move(other._openError);
    }
    return *this;
}

bool SqliteDatabase::Open(const std::filesystem::path& file)
{
    Close();
    sqlite3* handle = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so callers must keep two threads
    // from using it at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK)
    {
        // The message belongs to the handle, so it is copied before the close. The handle is null
        // when SQLite could not allocate one, and then only the code can be described.
        _openError = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        // Even a failed open hands back a connection object that must be closed.
        sqlite3_close(handle);
        return false;
    }
    _handle = handle;
    _openError.clear();
    return true;
}

void SqliteDatabase::Close()
{
    if (_handle)
    {
        // A close refused because a statement still lives would leak the connection.
        [[maybe_unused]] const int code = sqlite3_close(_handle);
        assert(code == SQLITE_OK && "a statement outlived its connection");
        _handle = nullptr;
    }
}

bool SqliteDatabase::Execute(std::string_view sql)
{
    if (!_handle)
    {
        return false;
    }
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    return sqlite3_exec(_handle, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql)
{
    if (!_handle)
    {
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so no terminating zero is needed. PERSISTENT tells SQLite that the
    // statement will be kept and reused.
    if (sqlite3_prepare_v3(_handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

std::string SqliteDatabase::Error() const
{
    return _handle ? sqlite3_errmsg(_handle) : _openError;
}

bool SqliteDatabase::IsCorrupt() const
{
    if (!_handle)
    {
        return false;
    }
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11,
    // SQLITE_CORRUPT.
    const int code = sqlite3_errcode(_handle) & 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}
} // namespace engine
