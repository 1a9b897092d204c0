#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <limits>
#include <system_error>

namespace engine
{
namespace
{
constexpr std::string_view TextKind = "text";
constexpr std::string_view IntKind = "int";
} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& directory)
{
    auto store = std::make_unique<PreferenceStore>();
    if (directory.empty())
    {
        return store;
    }
    std::string error;
    if (!store->OpenFile(directory, error))
    {
        Log::Error("Preferences: cannot open the store in '" + directory.string() + "' (" + error +
                   "); preferences are kept in memory for this run.");
        // Start over in memory, so that nothing half-loaded from the file stays around.
        store = std::make_unique<PreferenceStore>();
    }
    return store;
}

PreferenceStore::~PreferenceStore()
{
    CommitPending();
}

bool PreferenceStore::OpenFile(const std::filesystem::path& directory, std::string& error)
{
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    if (code)
    {
        error = code.message();
        return false;
    }
    const std::filesystem::path file = directory / FileName;
    if (!_database.Open(file))
    {
        error = _database.Error();
        return false;
    }
    // WAL with full syncs: a commit is on disk when it returns, and a torn write can never be read back.
    if (!_database.Execute("PRAGMA busy_timeout = 250;"
                           "PRAGMA journal_mode = WAL;"
                           "PRAGMA synchronous = FULL;"
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"))
    {
        error = _database.Error();
        _database.Close();
        return false;
    }
    _begin = _database.Prepare("BEGIN IMMEDIATE");
    _commit = _database.Prepare("COMMIT");
    _rollback = _database.Prepare("ROLLBACK");
    _upsert = _database.Prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    _delete = _database.Prepare("DELETE FROM prefs WHERE key = ?1");
    if (!_begin.IsValid() || !_commit.IsValid() || !_rollback.IsValid() || !_upsert.IsValid() || !_delete.IsValid())
    {
        error = _database.Error();
        _database.Close();
        return false;
    }
    _file = file;
    if (!LoadRows(error))
    {
        _database.Close();
        _file.clear();
        return false;
    }
    return true;
}

bool PreferenceStore::LoadRows(std::string& error)
{
    SqliteStatement select = _database.Prepare("SELECT key, kind, value FROM prefs");
    if (!select.IsValid())
    {
        error = _database.Error();
        return false;
    }
    int skipped = 0;
    for (;;)
    {
        const SqliteStatement::StepResult step = select.Step();
        if (step == SqliteStatement::StepResult::Done)
        {
            break;
        }
        if (step == SqliteStatement::StepResult::Failed)
        {
            error = _database.Error();
            return false;
        }
        const std::string key = select.Text(0);
        const std::string kind = select.Text(1);
        if (kind == TextKind && !select.IsNull(2))
        {
            _values[key] = select.Text(2);
        }
        else if (kind == IntKind && select.IsInteger(2) && select.Int(2) >= std::numeric_limits<int>::min() &&
                 select.Int(2) <= std::numeric_limits<int>::max())
        {
            _values[key] = static_cast<int>(select.Int(2));
        }
        else
        {
            ++skipped;
        }
    }
    if (skipped > 0)
    {
        Log::Warning("Preferences: skipped " + std::to_string(skipped) + " unreadable entries in '" + _file.string() +
                     "'.");
    }
    return true;
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = _values.find(key);
    if (found != _values.end())
    {
        if (const auto* text = std::get_if<std::string>(&found->second))
        {
            return *text;
        }
    }
    return std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const auto found = _values.find(key);
    if (found != _values.end())
    {
        if (const auto* integer = std::get_if<int>(&found->second))
        {
            return *integer;
        }
    }
    return defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Write(key, Value(std::in_place_type<std::string>, value));
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Write(key, Value(value));
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const auto found = _values.find(key);
    if (found == _values.end())
    {
        return;
    }
    _values.erase(found);
    Write(key, std::nullopt);
}

void PreferenceStore::Flush()
{
    CommitPending();
}

void PreferenceStore::Write(std::string_view key, std::optional<Value> value)
{
    if (value)
    {
        _values.insert_or_assign(std::string(key), *value);
    }
    if (!_database.IsOpen())
    {
        return;
    }
    _pending.insert_or_assign(std::string(key), std::move(value));
    CommitPending();
}

bool PreferenceStore::CommitPending()
{
    if (_pending.empty() || !_database.IsOpen())
    {
        return true;
    }
    bool ok = _begin.Step() == SqliteStatement::StepResult::Done;
    _begin.Reset();
    for (auto it = _pending.begin(); ok && it != _pending.end(); ++it)
    {
        ok = WriteRow(it->first, it->second);
    }
    if (ok)
    {
        ok = _commit.Step() == SqliteStatement::StepResult::Done;
        _commit.Reset();
    }
    if (!ok)
    {
        const std::string reason = _database.Error();
        // Rolling back outside a transaction fails harmlessly.
        static_cast<void>(_rollback.Step());
        _rollback.Reset();
        Log::Error("Preferences: cannot write to '" + _file.string() + "' (" + reason +
                   "); the change is kept for this run and retried with the next write or flush.");
        return false;
    }
    _pending.clear();
    return true;
}

bool PreferenceStore::WriteRow(const std::string& key, const std::optional<Value>& value)
{
    SqliteStatement& statement = value ? _upsert : _delete;
    bool ok = statement.BindText(1, key);
    if (value)
    {
        if (const auto* text = std::get_if<std::string>(&*value))
        {
            ok = ok && statement.BindText(2, TextKind) && statement.BindText(3, *text);
        }
        else
        {
            ok = ok && statement.BindText(2, IntKind) && statement.BindInt(3, std::get<int>(*value));
        }
    }
    ok = ok && statement.Step() == SqliteStatement::StepResult::Done;
    statement.Reset();
    return ok;
}
} // namespace engine
