/*
 * Save text is handed to a background writer here, and the stored entry is read back, backed up or
 * deleted. Methods that read or remove the entry first wait for the writer, so they see the
 * outcome of the writes accepted before them. The throttle is advisory: the owner asks CanSave,
 * while Save itself accepts a text at any time and then moves the deadline.
 */
#include "game/save_system/PreferenceSaveLoadHandler.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/SaveWriter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora
{
namespace
{
std::string_view TrimAsciiWhitespace(std::string_view text)
{
    constexpr std::string_view Whitespace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Whitespace);
    if (first == std::string_view::npos)
    {
        return {};
    }
    // For " ab\n" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(Whitespace) - first + 1);
}
} // namespace

PreferenceSaveLoadHandler::PreferenceSaveLoadHandler(float saveInterval, Clock clock)
    : _saveInterval(saveInterval), _clock(std::move(clock))
{
    engine::World* world = engine::World::Current();
    _writer = std::make_unique<SaveWriter>(world != nullptr ? &world->Dispatcher() : nullptr);
    // Needs the clock already in place. The first ordinary write is thus held back for a full
    // interval after construction.
    SetNextSaveDate();
}

// Defined here because SaveWriter is only declared in the header, and unique_ptr needs the
// complete type to delete it.
PreferenceSaveLoadHandler::~PreferenceSaveLoadHandler() = default;

std::int64_t PreferenceSaveLoadHandler::Now() const
{
    if (_clock)
    {
        return _clock();
    }
    const engine::World* world = engine::World::Current();
    return world != nullptr ? world->RealTimeUs() : 0;
}

engine::PreferenceStore* PreferenceSaveLoadHandler::Store()
{
    engine::World* world = engine::World::Current();
    return world != nullptr ? &world->Preferences() : nullptr;
}

bool PreferenceSaveLoadHandler::CanUseEntry()
{
    return !Utility::DESCrypto::UseSecure() || Utility::DESCrypto::HasKey();
}

void PreferenceSaveLoadHandler::SetNextSaveDate()
{
    if (_saveInterval > 0.0f)
    {
        // 2.5 seconds become 2,500,000 microseconds. The cap of 1e15 keeps a huge interval within
        // what llround and the 64-bit sum can hold.
        const double intervalUs = std::min(static_cast<double>(_saveInterval) * 1e6, 1e15);
        _nextSaveTime = Now() + static_cast<std::int64_t>(std::llround(intervalUs));
    }
}

bool PreferenceSaveLoadHandler::CanSave() const
{
    if (_saveInterval < 0.0f)
    {
        return true;
    }
    if (_saveInterval > 0.0f)
    {
        return Now() >= _nextSaveTime;
    }
    return false;
}

void PreferenceSaveLoadHandler::Save(std::string saveDataJson)
{
    if (_isSaving)
    {
        return;
    }
    _isSaving = true;
    engine::PreferenceStore* store = Store();
    // A refused text leaves the deadline where it was.
    if (saveDataJson.empty() || store == nullptr || !CanUseEntry())
    {
        _isSaving = false;
        return;
    }
    // The key text is read here: the cipher's settings belong to the run, which the writer's thread must not touch.
    std::optional<std::string> keyText;
    if (Utility::DESCrypto::UseSecure())
    {
        keyText = Utility::DESCrypto::Key();
    }
    _writer->Submit({std::move(saveDataJson), std::move(keyText), store});
    // Forced writes come through here as well, so they also postpone the next ordinary one.
    SetNextSaveDate();
    _isSaving = false;
}

void PreferenceSaveLoadHandler::WaitForWrites()
{
    _writer->Finish();
}

std::optional<std::string> PreferenceSaveLoadHandler::Load(bool* decryptFailed)
{
    if (decryptFailed != nullptr)
    {
        *decryptFailed = false;
    }
    WaitForWrites();
    // SaveExists is false without a store, so the Store() call below does not give null.
    if (!CanUseEntry() || !SaveExists())
    {
        return std::nullopt;
    }
    const std::string stored = Store()->GetString(SaveKey);
    return Utility::DESCrypto::Decrypt(TrimAsciiWhitespace(stored), decryptFailed);
}

std::optional<std::string> PreferenceSaveLoadHandler::KeepEntryAside()
{
    WaitForWrites();
    engine::PreferenceStore* store = Store();
    if (store == nullptr || !store->HasKey(SaveKey))
    {
        return std::nullopt;
    }
    const std::string entry = store->GetString(SaveKey);
    std::string key(BackupKey);
    // Stops at a free key or at one already holding this same entry, so repeating the call for an
    // unchanged entry adds no further copy. If "save_backup" holds something else, "save_backup_2"
    // is tried next.
    for (int n = 2; store->HasKey(key) && store->GetString(key) != entry; ++n)
    {
        key = std::string(BackupKey) + "_" + std::to_string(n);
    }
    store->SetString(key, entry);
    return key;
}

void PreferenceSaveLoadHandler::Delete()
{
    WaitForWrites();
    engine::PreferenceStore* store = Store();
    // Without a usable key the entry is left alone here too, just as it is neither read nor
    // written.
    if (store != nullptr && CanUseEntry())
    {
        store->DeleteKey(SaveKey);
        store->Flush();
    }
}

bool PreferenceSaveLoadHandler::SaveExists() const
{
    const engine::PreferenceStore* store = Store();
    return store != nullptr && store->HasKey(SaveKey);
}
} // namespace Velmora
