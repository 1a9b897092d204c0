#pragma once
// The save's cipher: a text becomes Base64 of a fresh 16-byte random prefix followed by its DES-CBC ciphertext
// (the IV is the prefix's first 8 bytes; the key is PBKDF2-HMAC-SHA1 of the key text). Class-wide; the key text
// is a setting of the build, read once per run.

#include "engine/core/RunLocal.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Utility
{
class DESCrypto
{
  public:
    static constexpr int Iterations = 555;
    // The settings resource and its key, and the environment variable that overrides them.
    static constexpr std::string_view SettingsResource = "settings";
    static constexpr std::string_view KeySetting = "save_cipher_key";
    static constexpr const char* KeyEnvironmentVariable = "VELMORA_SAVE_CIPHER_KEY";

    // The enciphered form, or the input itself when enciphering fails (logged) or UseSecure is off.
    [[nodiscard]] static std::string Encrypt(std::string_view strPlain);
    // Enciphers with the given key text and draws a fresh prefix; none on failure, with its description in
    // `error`. Logs nothing and reads no run state, so it runs on any thread (the save writer's).
    [[nodiscard]] static std::optional<std::string> EncryptWithKey(std::string_view strPlain, std::string_view keyText,
                                                                   std::string& error);
    // The deciphered text, or the input itself when deciphering fails (logged) or UseSecure is off. When given,
    // failed tells whether deciphering failed, so a caller need not report the same entry twice.
    [[nodiscard]] static std::string Decrypt(std::string_view strEncrypt, bool* failed = nullptr);

    // The key text: the environment variable when set, otherwise the settings file. None (after one error line
    // for the run) when neither gives a non-empty text.
    [[nodiscard]] static const std::optional<std::string>& Key();
    [[nodiscard]] static bool HasKey() { return Key().has_value(); }

    // The cipher switch, on from the start of every run.
    [[nodiscard]] static bool UseSecure() { return _state->useSecure; }
    static void SetUseSecure(bool useSecure) { _state->useSecure = useSecure; }

  private:
    struct State
    {
        bool useSecure = true;
        bool keyLoaded = false;
        std::optional<std::string> key;
    };
    static inline engine::RunLocal<State> _state;
};
} // namespace Velmora::Utility
