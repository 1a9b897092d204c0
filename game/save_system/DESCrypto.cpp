/*
 * Save text passes through here on its way to and from storage. Encrypt and Decrypt first look at
 * the UseSecure switch, then get the key text from Key, which reads it on first use and keeps the
 * result in the run's state. DeriveKey turns that text into the DES key anew for each operation.
 * EncryptWithKey does the real enciphering from its arguments alone, so a caller on another thread
 * passes it a key text fetched beforehand. The writing and reading sides must agree on the
 * iteration count, the prefix size and the IV size, or stored entries no longer decipher.
 */
#include "game/save_system/DESCrypto.h"

#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Json.h"
#include "engine/storage/TextResources.h"
#include "engine/storage/Utf8.h"
#include "engine/world/World.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <span>

namespace Velmora::Utility
{
namespace
{
// Decrypt finds the ciphertext by this offset, so changing it makes existing entries unreadable.
constexpr std::size_t PrefixSize = 16;
constexpr std::size_t IvSize = 8;

std::optional<std::string> ReadKeySetting()
{
    if (const char* fromEnvironment = std::getenv(DESCrypto::KeyEnvironmentVariable))
    {
        // A variable that is set but empty counts as unset and falls through to the settings
        // resource.
        if (*fromEnvironment != '\0')
        {
            return std::string(fromEnvironment);
        }
    }
    engine::World* world = engine::World::Current();
    if (world == nullptr)
    {
        return std::nullopt;
    }
    const std::optional<std::string> text = world->Resources().Load(DESCrypto::SettingsResource);
    // The JSON library stops at a NUL byte and ignores what follows; no JSON text holds one.
    if (!text || text->find('\0') != std::string::npos)
    {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // turns into "no key".
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object())
    {
        return std::nullopt;
    }
    const nlohmann::json* value = engine::FindJsonKey(settings, DESCrypto::KeySetting);
    // The type is tested before get_ref, which throws when the value is not a string.
    if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty())
    {
        return std::nullopt;
    }
    return value->get<std::string>();
}

// The 8-byte DES key of the key text: PBKDF2-HMAC-SHA1 with the text as password and salt.
engine::CryptoResult DeriveKey(std::string_view keyText)
{
    const auto bytes = engine::AsBytes(keyText);
    return engine::Crypto::Pbkdf2HmacSha1(bytes, bytes, DESCrypto::Iterations, engine::Crypto::DesKeySize);
}
} // namespace

const std::optional<std::string>& DESCrypto::Key()
{
    State& state = *_state;
    if (!state.keyLoaded)
    {
        // Set before the read, so a missing key is remembered too: later calls return the stored
        // none without reading again or repeating the error line.
        state.keyLoaded = true;
        state.key = ReadKeySetting();
        if (!state.key)
        {
            engine::Log::Error("The save cipher key setting 'save_cipher_key' is missing or empty: the saved game "
                               "is neither read nor written in this run.");
        }
    }
    return state.key;
}

std::string DESCrypto::Encrypt(std::string_view strPlain)
{
    if (!UseSecure())
    {
        return std::string(strPlain);
    }
    // Stands when Key gives none; EncryptWithKey overwrites it with its own reason when it fails.
    std::string error = "There is no cipher key.";
    const std::optional<std::string>& keyText = Key();
    if (keyText)
    {
        if (std::optional<std::string> entry = EncryptWithKey(strPlain, *keyText, error))
        {
            return std::move(*entry);
        }
    }
    engine::Log::Error("Encrypt Exception: " + error);
    return std::string(strPlain);
}

std::optional<std::string> DESCrypto::EncryptWithKey(std::string_view strPlain, std::string_view keyText,
                                                     std::string& error)
{
    const engine::CryptoResult key = DeriveKey(keyText);
    if (!key.Ok())
    {
        error = key.error;
        return std::nullopt;
    }
    std::array<std::uint8_t, PrefixSize> prefix{};
    if (!engine::Crypto::FillSecureRandom(prefix))
    {
        error = "The secure random source failed.";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> plain = engine::Utf8::Encode(strPlain);
    // The first 8 prefix bytes serve as the IV. A fresh prefix for each call makes equal texts
    // encipher differently.
    const engine::CryptoResult cipher =
        engine::Crypto::DesCbcEncrypt(key.bytes, std::span(prefix).first(IvSize), plain);
    if (!cipher.Ok())
    {
        error = cipher.error;
        return std::nullopt;
    }
    std::vector<std::uint8_t> stored;
    stored.reserve(PrefixSize + cipher.bytes.size());
    // All 16 bytes are stored although the cipher uses 8, because Decrypt skips the full prefix. A
    // 24-byte ciphertext gives 40 bytes before Base64.
    stored.insert(stored.end(), prefix.begin(), prefix.end());
    stored.insert(stored.end(), cipher.bytes.begin(), cipher.bytes.end());
    return engine::Base64::Encode(stored);
}

std::string DESCrypto::Decrypt(std::string_view strEncrypt, bool* failed)
{
    if (failed != nullptr)
    {
        *failed = false;
    }
    if (!UseSecure())
    {
        return std::string(strEncrypt);
    }
    // Shared exit for failures: sets the flag, logs the reason and hands back the input unchanged.
    const auto fail = [strEncrypt, failed](std::string_view why) {
        if (failed != nullptr)
        {
            *failed = true;
        }
        engine::Log::Error("Decrypt Exception: " + std::string(why));
        return std::string(strEncrypt);
    };
    const std::optional<std::vector<std::uint8_t>> stored = engine::Base64::Decode(strEncrypt);
    if (!stored)
    {
        return fail("The text is not valid Base64.");
    }
    // Exactly 16 bytes is a prefix with nothing behind it and is refused; 17 bytes go on to the
    // cipher, which judges the length itself.
    if (stored->size() <= PrefixSize)
    {
        return fail("There is no ciphertext after the 16-byte prefix.");
    }
    const std::optional<std::string>& keyText = Key();
    if (!keyText)
    {
        return fail("There is no cipher key.");
    }
    const engine::CryptoResult key = DeriveKey(*keyText);
    if (!key.Ok())
    {
        return fail(key.error);
    }
    // A view into `stored`, which therefore has to outlive the decipher call.
    const std::span<const std::uint8_t> bytes(*stored);
    const engine::CryptoResult plain =
        engine::Crypto::DesCbcDecrypt(key.bytes, bytes.first(IvSize), bytes.subspan(PrefixSize));
    if (!plain.Ok())
    {
        return fail(plain.error);
    }
    return engine::Utf8::Decode(plain.bytes);
}
} // namespace Velmora::Utility
