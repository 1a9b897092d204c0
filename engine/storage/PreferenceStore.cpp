/*
 * Keeps preferences in a map in memory and mirrors each change to an SQLite file. Reads touch only
 * the map. A write goes through Remember, which updates the map and queues the change, then
 * through CommitPending, which takes the whole queue and commits it as one transaction. A failed
 * batch returns to the queue, while a corruption error leads to Rebuild, which refills a new file
 * from the map. Where both mutexes are held, _databaseMutex is taken first.
 */
#include "engine/storage/PreferenceStore.h"

#include <limits>
#include <system_error>

namespace engine
{
namespace
{
constexpr std::string_view TextKind = "text";
constexpr std::string_view IntKind = "int";

// The path beside `file` that a damaged store moves to: "<file>.damaged", then "<file>.damaged-2" and so on.
std::filesystem::path AsidePath(const std::filesystem::path& file)
{
    // With "preferences.db.damaged" already present, the loop tries "preferences.db.damaged-2"
    // next, so an earlier damaged copy is not overwritten. An error from exists() counts as "not
    // there" and ends the search.
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n)
    {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
    }
    return aside;
}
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
    // Flush locks _databaseMutex itself and the mutex is not recursive, so the lock below can be
    // taken only after it returns.
    Flush();
    const std::lock_guard lock(_databaseMutex);
    Disconnect();
}

bool PreferenceStore::OpenFile(const std::filesystem::path& directory, std::string& error)
{
    std::error_code code;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(directory, code);
    if (code)
    {
        error = code.message();
        return false;
    }
    const std::lock_guard lock(_databaseMutex);
    // Connect opens whatever _file names, so it is set first. Each failure below clears it again,
    // since an empty path stands for a store in memory.
    _file = directory / FileName;
    if (!Connect(error))
    {
        _file.clear();
        return false;
    }
    if (!LoadRows(error))
    {
        Disconnect();
        _file.clear();
        return false;
    }
    return true;
}

// The value column has no declared type, so SQLite keeps text as text and integers as integers;
// LoadRows checks this against the kind column. busy_timeout is set first so that the statements
// after it wait up to 250 ms for a lock held by another connection.
bool PreferenceStore::Connect(std::string& error)
{
    if (!_database.Open(_file))
    {
        error = _database.Error();
        return false;
    }
    // WAL with full syncs: a commit is on disk when it returns, and a torn write can never be read back.
    bool ok = _database.Execute("PRAGMA busy_timeout = 250;"
                                "PRAGMA journal_mode = WAL;"
                                "PRAGMA synchronous = FULL;"
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);");
    // Each statement is checked as it is prepared: a later success would replace the reason of a failure.
    const auto prepare = [&](SqliteStatement& statement, std::string_view sql) {
        if (ok)
        {
            statement = _database.Prepare(sql);
            ok = statement.IsValid();
        }
    };
    prepare(_begin, "BEGIN IMMEDIATE");
    prepare(_commit, "COMMIT");
    prepare(_rollback, "ROLLBACK");
    prepare(_upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    prepare(_delete, "DELETE FROM prefs WHERE key = ?1");
    if (!ok)
    {
        // Read before Disconnect: once the handle is gone, Error() no longer reports this
        // connection's failure.
        error = _database.Error();
        Disconnect();
        return false;
    }
    // Set only when all statements are ready, because from here on Remember queues writes for
    // them.
    _persistent = true;
    return true;
}

void PreferenceStore::Disconnect()
{
    _begin = {};
    _commit = {};
    _rollback = {};
    _upsert = {};
    _delete = {};
    _database.Close();
    _persistent = false;
}

// Fills _values from the table. A row whose kind and stored type disagree is counted and passed
// over, not treated as a failure, and stays in the file. A failed step ends the load, and the
// caller then closes the connection.
bool PreferenceStore::LoadRows(std::string& error)
{
    int skipped = 0;
    {
        // The inner scope finalises this statement before the function returns, so that a
        // Disconnect after a failure finds no statement still open.
        SqliteStatement select = _database.Prepare("SELECT key, kind, value FROM prefs");
        if (!select.IsValid())
        {
            error = _database.Error();
            return false;
        }
        const std::lock_guard lock(_valuesMutex);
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
                // Written straight to _values and not through Remember, which would queue every
                // loaded row to be written back.
                _values[key] = select.Text(2);
            }
            else if (kind == IntKind && select.IsInteger(2) && select.Int(2) >= std::numeric_limits<int>::min() &&
                     select.Int(2) <= std::numeric_limits<int>::max())
            {
                // The range test comes before the cast: with a 32-bit int, a stored 2147483648 is
                // one too large and is skipped instead of changing its value.
                _values[key] = static_cast<int>(select.Int(2));
            }
            else
            {
                ++skipped;
            }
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
    const std::lock_guard lock(_valuesMutex);
    return _values.find(key) != _values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::lock_guard lock(_valuesMutex);
    const auto found = _values.find(key);
    if (found != _values.end())
    {
        // get_if gives null when the key holds an integer, and the default is returned as for an
        // absent key.
        if (const auto* text = std::get_if<std::string>(&found->second))
        {
            return *text;
        }
    }
    return std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const std::lock_guard lock(_valuesMutex);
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
    Messages messages;
    static_cast<void>(SetStringReporting(key, value, messages));
    LogAll(messages);
}

bool PreferenceStore::SetStringReporting(std::string_view key, std::string_view value, Messages& messages)
{
    // The string alternative is named outright because a string_view does not convert to
    // std::string implicitly.
    if (!Remember(key, Value(std::in_place_type<std::string>, value)))
    {
        return true;
    }
    return CommitPending(messages);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    if (Remember(key, Value(value)))
    {
        Messages messages;
        CommitPending(messages);
        LogAll(messages);
    }
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    {
        // An absent key returns here, which spares a transaction. The lock ends with this scope
        // because Remember takes the same mutex.
        const std::lock_guard lock(_valuesMutex);
        const auto found = _values.find(key);
        if (found == _values.end())
        {
            return;
        }
    }
    if (Remember(key, std::nullopt))
    {
        Messages messages;
        CommitPending(messages);
        LogAll(messages);
    }
}

void PreferenceStore::Flush()
{
    Messages messages;
    CommitPending(messages);
    LogAll(messages);
}

// Updates _values and _pending under one lock, so no other thread sees one without the other. The
// queue holds one entry per key, the latest: setting a key to 3 and then deleting it leaves only
// the delete.
bool PreferenceStore::Remember(std::string_view key, std::optional<Value> value)
{
    const std::lock_guard lock(_valuesMutex);
    if (value)
    {
        // Copied here, since the same value is moved into _pending below.
        _values.insert_or_assign(std::string(key), *value);
    }
    else
    {
        _values.erase(std::string(key));
    }
    // With no file, nothing would ever empty the queue, so the write stops at _values.
    if (!_persistent)
    {
        return false;
    }
    _pending.insert_or_assign(std::string(key), std::move(value));
    return true;
}

// _databaseMutex is held from taking the queue until the batch is committed or put back, so
// batches reach the file in order. A writer whose change was taken by another thread's batch waits
// here, then finds either an empty queue or its change returned for another try.
bool PreferenceStore::CommitPending(Messages& messages)
{
    const std::lock_guard databaseLock(_databaseMutex);
    Pending batch;
    {
        const std::lock_guard lock(_valuesMutex);
        // The swap keeps _valuesMutex only for a moment, so readers do not wait while the batch
        // goes to disk.
        batch.swap(_pending);
    }
    if (batch.empty() || !_database.IsOpen())
    {
        return true;
    }
    std::string reason;
    bool corrupt = false;
    if (CommitBatch(batch, reason, corrupt))
    {
        return true;
    }
    if (corrupt)
    {
        return Rebuild(reason, messages);
    }
    {
        // Writes made meanwhile are newer than the batch and stay as they are.
        const std::lock_guard lock(_valuesMutex);
        for (auto& [key, value] : batch)
        {
            // try_emplace leaves an existing entry alone: if a batch with 3 for a key failed and 5
            // was queued meanwhile, 5 stays.
            _pending.try_emplace(key, std::move(value));
        }
    }
    messages.push_back({LogLevel::Error, "Preferences: cannot write to '" + _file.string() + "' (" + reason +
                                             "); the change is kept for this run and retried with the next write "
                                             "or flush."});
    return false;
}

bool PreferenceStore::CommitBatch(const Pending& batch, std::string& reason, bool& corrupt)
{
    corrupt = false;
    // Each step needs the one before: a failed BEGIN skips the rows and the COMMIT, and a failed
    // row skips the rest and the COMMIT.
    bool ok = _begin.Step() == SqliteStatement::StepResult::Done;
    _begin.Reset();
    for (auto it = batch.begin(); ok && it != batch.end(); ++it)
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
        // Both are read before the rollback, whose own result would replace the error on the
        // connection.
        reason = _database.Error();
        corrupt = _database.IsCorrupt();
        // Rolling back outside a transaction fails harmlessly.
        static_cast<void>(_rollback.Step());
        _rollback.Reset();
    }
    return ok;
}

bool PreferenceStore::WriteRow(const std::string& key, const std::optional<Value>& value)
{
    // The delete uses only the first parameter; the upsert has all three bound anew for each row,
    // so nothing carries over from the last one.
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
    // Reset after failure too, so that the statement can be bound and run for the next row or
    // batch.
    statement.Reset();
    return ok;
}

// Runs with _databaseMutex held by CommitPending. The failed batch needs no handling of its own,
// because Remember had already put its changes in _values.
bool PreferenceStore::Rebuild(const std::string& reason, Messages& messages)
{
    // The connection must be closed before its file is renamed.
    Disconnect();
    const std::filesystem::path aside = AsidePath(_file);
    std::error_code code;
    std::filesystem::rename(_file, aside, code);
    // The journal files belong to the damaged file and go with it, so that it still opens as it was.
    for (const char* suffix : {"-wal", "-shm"})
    {
        std::filesystem::path journal = _file;
        journal += suffix;
        std::filesystem::path journalAside = aside;
        journalAside += suffix;
        std::error_code ignored;
        if (!code && std::filesystem::exists(journal, ignored))
        {
            std::filesystem::rename(journal, journalAside, ignored);
        }
    }
    std::string error = code ? code.message() : std::string();
    Pending everything;
    // Tried only once the damaged file has been moved; otherwise Connect would open that same file
    // again.
    if (!code && Connect(error))
    {
        const std::lock_guard lock(_valuesMutex);
        for (const auto& [key, value] : _values)
        {
            everything.emplace(key, value);
        }
        // Every queued set is already in the copy of _values, and a queued delete has no row to
        // remove from a new file. Copying and clearing under one lock means no write falls between
        // them.
        _pending.clear();
    }
    bool corrupt = false;
    // The connection is closed here if the rename or Connect failed, and error then already holds
    // the reason.
    if (_database.IsOpen() && CommitBatch(everything, error, corrupt))
    {
        messages.push_back({LogLevel::Error, "Preferences: the store '" + _file.string() + "' is damaged (" + reason +
                                                 "); it is kept as '" + aside.string() +
                                                 "' and a fresh store holds every value read from it."});
        return true;
    }
    // No file could be made afresh: the values stay in memory for the run.
    Disconnect();
    {
        const std::lock_guard lock(_valuesMutex);
        // Disconnect has cleared _persistent by now, so a Remember that gets the lock after this
        // queues nothing more.
        _pending.clear();
    }
    messages.push_back({LogLevel::Error, "Preferences: the store '" + _file.string() + "' is damaged (" + reason +
                                             ") and cannot be made afresh (" + error +
                                             "); preferences are kept in memory for this run."});
    return false;
}

// Called by the writers after CommitPending has returned, so neither mutex is held while logging.
void PreferenceStore::LogAll(const Messages& messages)
{
    for (const Message& message : messages)
    {
        Log::Write(message.level, message.text);
    }
}
} // namespace engine
