// The stored save entry as the game reads it at start-up: the save manager's first accessor loads the preference
// entry "save", decodes its Base64, deciphers it and reads the record. An input whose first byte is even is the
// stored entry itself; one whose first byte is odd is a record text that is first enciphered the way saves are
// stored, so the reader behind the cipher sees records and not only noise.

#include "fuzz/FuzzSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Utf8.h"
#include "engine/world/World.h"
#include "game/save_system/DESCrypto.h"
#include "game/save_system/PreferenceSaveLoadHandler.h"
#include "game/save_system/SaveDataManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
// The key text of the shipped settings file.
constexpr const char* CipherKey = "Pq7&Lm3!Tv9@Hw2%";

engine::Bytes& DesKey()
{
    static engine::Bytes key;
    return key;
}

// The stored form of a record text: Base64 of a 16-byte prefix (its first 8 bytes the IV) and the DES-CBC cipher
// text. The prefix is fixed here so that each input always makes the same entry.
std::string Encipher(std::string_view plain)
{
    static constexpr std::array<std::uint8_t, 16> Prefix = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
    const std::vector<std::uint8_t> bytes = engine::Utf8::Encode(plain);
    const engine::CryptoResult cipher = engine::Crypto::DesCbcEncrypt(DesKey(), std::span(Prefix).first(8), bytes);
    fuzzing::Check(cipher.Ok(), "any text enciphers");
    std::vector<std::uint8_t> stored(Prefix.begin(), Prefix.end());
    stored.insert(stored.end(), cipher.bytes.begin(), cipher.bytes.end());
    return engine::Base64::Encode(stored);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::QuietLog();
    ::setenv(Velmora::Utility::DESCrypto::KeyEnvironmentVariable, CipherKey, 1);
    const auto key = engine::AsBytes(CipherKey);
    const engine::CryptoResult derived =
        engine::Crypto::Pbkdf2HmacSha1(key, key, Velmora::Utility::DESCrypto::Iterations, engine::Crypto::DesKeySize);
    fuzzing::Check(derived.Ok(), "the key derives");
    DesKey() = derived.bytes;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    const std::string_view rest = fuzzing::Text(data + 1, size - 1);
    const bool enciphered = (data[0] & 1) != 0;
    const std::string stored = enciphered ? Encipher(rest) : std::string(rest);

    // Whatever Base64 text is accepted is the one canonical encoding of its bytes, give or take white space around
    // it.
    if (const auto decoded = engine::Base64::Decode(stored))
    {
        constexpr std::string_view Space = " \t\n\v\f\r";
        std::string_view text = stored;
        text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
        text.remove_suffix(text.size() - std::min(text.find_last_not_of(Space) + 1, text.size()));
        fuzzing::Check(engine::Base64::Encode(*decoded) == text, "accepted Base64 is canonical");
    }

    engine::World world;
    world.Preferences().SetString(Velmora::PreferenceSaveLoadHandler::SaveKey, stored);
    auto* manager = world.CreateGameObject("SaveDataManager")->AddComponent<Velmora::SaveDataManager>();
    (void)manager->CurrentGold();
    fuzzing::Check(manager->HasRecord(), "the first accessor holds a record, read or new");
    (void)manager->CurrentLevel();
    (void)manager->UnitWagonCount();
    (void)manager->GoldStack();
    (void)manager->ResourcesStack();
    if (const auto level = manager->CurrentLevelData())
    {
        fuzzing::Check(level->Width > 0 && level->Height > 0 &&
                           level->Width <= Velmora::SaveDataManager::MaxSnapshotSize &&
                           level->Height <= Velmora::SaveDataManager::MaxSnapshotSize,
                       "a held level snapshot has a usable size");
    }
    return 0;
}
