#include "game/save_system/PreferenceSaveLoadHandler.h"

#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "game/save_system/DESCrypto.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora
{
PreferenceSaveLoadHandler::PreferenceSaveLoadHandler(float saveInterval, Clock clock)
    : _saveInterval(saveInterval), _clock(std::move(clock))
{
    SetNextSaveDate();
}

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

void PreferenceSaveLoadHandler::Save(std::string_view saveDataJson)
{
    if (_isSaving)
    {
        return;
    }
    _isSaving = true;
    engine::PreferenceStore* store = Store();
    if (saveDataJson.empty() || store == nullptr || !CanUseEntry())
    {
        _isSaving = false;
        return;
    }
    store->SetString(SaveKey, Utility::DESCrypto::Encrypt(saveDataJson));
    SetNextSaveDate();
    store->Flush();
    _isSaving = false;
}

std::optional<std::string> PreferenceSaveLoadHandler::Load(bool* decryptFailed)
{
    if (decryptFailed != nullptr)
    {
        *decryptFailed = false;
    }
    if (!CanUseEntry() || !SaveExists())
    {
        return std::nullopt;
    }
    return Utility::DESCrypto::Decrypt(Store()->GetString(SaveKey), decryptFailed);
}

void PreferenceSaveLoadHandler::Delete()
{
    engine::PreferenceStore* store = Store();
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
