/*
 * Checks the text cipher of the saves from outside: the layout and size of an entry, round trips,
 * the log line for each kind of bad input, and where the key comes from. Entries made by DESCrypto
 * are also taken apart with the engine's own Base64 and DES functions, so a mistake made alike in
 * both directions would still show. Each test clears or sets the key's environment variable before
 * it starts a TestWorld, whose settings and log the cipher then uses.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "game/save_system/DESCrypto.h"
#include "tests/game/save_system/CipherKeyEnvironment.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>

namespace
{
using testing_support::CipherKeyEnvironment;
using testing_support::TestWorld;
using Velmora::Utility::DESCrypto;

// The DES key that PBKDF2-HMAC-SHA1 (555 rounds, the key text as password and salt) gives for the shipped key.
const std::vector<std::uint8_t> ShippedDesKey = {0xd1, 0x45, 0xbd, 0x0f, 0x40, 0x1b, 0x59, 0xd0};

// Deciphers an entry by hand: Base64, a 16-byte prefix whose first 8 bytes are the IV, then DES-CBC.
std::optional<std::string> DecipherByHand(const std::string& entry, const std::vector<std::uint8_t>& key)
{
    const auto bytes = engine::Base64::Decode(entry);
    // The prefix alone takes 16 bytes, so there must be more than that for any ciphertext to be
    // left.
    if (!bytes || bytes->size() <= 16)
    {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> all(*bytes);
    // Bytes 8 to 15 of the prefix are skipped: they belong to the entry but play no part in
    // deciphering.
    const auto plain = engine::Crypto::DesCbcDecrypt(key, all.first(8), all.subspan(16));
    if (!plain.Ok())
    {
        return std::nullopt;
    }
    return std::string(plain.bytes.begin(), plain.bytes.end());
}

// The order of the members matters: the environment variable is cleared before the world starts
// and put back after the world is gone.
struct DESCryptoTest : ::testing::Test
{
    CipherKeyEnvironment environment;
    TestWorld world;
};

TEST_F(DESCryptoTest, EntryLayoutIsPrefixThenCiphertextUnderTheDerivedKey)
{
    const std::string text = R"({"current_gold":100})";
    const std::string entry = DESCrypto::Encrypt(text);
    EXPECT_EQ(DecipherByHand(entry, ShippedDesKey), text);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(DESCryptoTest, RoundTripsAnyTextWithFreshPrefixes)
{
    for (const std::string& text : {std::string(), std::string("a"), std::string(R"({"k":[1,2,3]})"),
                                    std::string("Grüße, 世界 🚂 ∑"), std::string(1000, 'x')})
    {
        const std::string first = DESCrypto::Encrypt(text);
        const std::string second = DESCrypto::Encrypt(text);
        // The same text enciphered twice must differ, since each call makes a new prefix and with
        // it a new IV.
        EXPECT_NE(first, second);
        EXPECT_EQ(DESCrypto::Decrypt(first), text);
        EXPECT_EQ(DESCrypto::Decrypt(second), text);
    }
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(DESCryptoTest, EntrySizeFollowsTheBlockCount)
{
    // Padding always adds at least one byte, so 8 plain bytes take two blocks: 16 + 16 = 32 bytes,
    // or 44 characters. For 300 bytes it is 16 + 304 = 320 bytes, or 428 characters.
    struct Case
    {
        std::size_t plainBytes;
        std::size_t base64Chars;
    };
    // 16 + 8 * (n / 8 + 1) bytes, then 4 characters per 3 bytes rounded up.
    for (const Case c : {Case{0, 32}, Case{7, 32}, Case{8, 44}, Case{300, 428}})
    {
        EXPECT_EQ(DESCrypto::Encrypt(std::string(c.plainBytes, '{')).size(), c.base64Chars) << c.plainBytes;
    }
}

TEST_F(DESCryptoTest, UndecipherableInputComesBackWithOneFixedLine)
{
    const std::vector<std::uint8_t> sixteen(16, 7);
    const std::vector<std::uint8_t> ragged(21, 7);
    std::vector<std::uint8_t> badPadding(16, 1);
    const std::vector<std::uint8_t> block(8, 0);
    // Builds an entry that deciphers cleanly to eight zero bytes. Only the first cipher block is
    // kept, so the padding block that encryption appended is lost and the final zero is read as a
    // padding length, which must be 1 to 8.
    const auto zeros = engine::Crypto::DesCbcEncrypt(ShippedDesKey, std::span(badPadding).first(8), block);
    badPadding.insert(badPadding.end(), zeros.bytes.begin(), zeros.bytes.begin() + 8);
    struct Case
    {
        std::string input;
        const char* line;
    };
    // The inputs fail at successive stages: decoding, the length check, the block check (21 - 16
    // leaves 5 bytes) and the padding check. Whatever the stage, the caller gets its input back
    // unchanged and learns of the failure through the flag.
    for (const Case& c : {
             Case{R"({"current_gold":100})", "Decrypt Exception: The text is not valid Base64."},
             Case{"", "Decrypt Exception: There is no ciphertext after the 16-byte prefix."},
             Case{engine::Base64::Encode(sixteen),
                  "Decrypt Exception: There is no ciphertext after the 16-byte prefix."},
             Case{engine::Base64::Encode(ragged),
                  "Decrypt Exception: The ciphertext is empty or not a whole number of 8-byte blocks."},
             Case{engine::Base64::Encode(badPadding),
                  "Decrypt Exception: The padding of the deciphered data is invalid."},
         })
    {
        world.Log().Clear();
        bool failed = false;
        EXPECT_EQ(DESCrypto::Decrypt(c.input, &failed), c.input);
        EXPECT_TRUE(failed);
        ASSERT_EQ(world.Log().Lines().size(), 1u) << c.input;
        EXPECT_EQ(world.Log().Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(world.Log().Lines()[0].text, c.line);
    }
}

TEST_F(DESCryptoTest, SwitchedOffHandsTextBack)
{
    DESCrypto::SetUseSecure(false);
    EXPECT_EQ(DESCrypto::Encrypt("plain"), "plain");
    EXPECT_EQ(DESCrypto::Decrypt("plain"), "plain");
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST(DESCrypto, EnvironmentOverridesTheSettingsFile)
{
    const CipherKeyEnvironment environment(std::string("Zz9!other-key-16"));
    TestWorld world;
    const std::string entry = DESCrypto::Encrypt("hello");
    EXPECT_EQ(DESCrypto::Key(), "Zz9!other-key-16");
    EXPECT_EQ(DESCrypto::Decrypt(entry), "hello");
    // With the wrong key the result is either nothing, if the padding does not fit, or some other
    // text; both differ from "hello".
    EXPECT_NE(DecipherByHand(entry, ShippedDesKey), "hello");
}

TEST(DESCrypto, MissingSettingLogsOnceAndEnciphersNothing)
{
    const CipherKeyEnvironment environment;
    TestWorld world(testing_support::SaveTestOptions(false, testing_support::AssetsWithoutSettings()));
    EXPECT_FALSE(DESCrypto::HasKey());
    // The second question gets the same answer without a second error line.
    EXPECT_FALSE(DESCrypto::HasKey());
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 1);
    world.Log().Clear();
    // Without a key the text comes back as it was, with a line of its own for the attempt.
    EXPECT_EQ(DESCrypto::Encrypt("text"), "text");
    EXPECT_EQ(world.Log().Count("Encrypt Exception: There is no cipher key."), 1);
}

// The JSON library would stop at the NUL and take the key; a settings file with trailing bytes is no JSON text.
TEST(DESCrypto, ASettingsFileWithBytesAfterANulGivesNoKey)
{
    const CipherKeyEnvironment environment;
    const auto root = std::filesystem::temp_directory_path() / "velmora-nul-settings";
    std::filesystem::create_directories(root);
    // The length is given because a plain literal would end at the NUL: 23 characters of JSON, the
    // NUL and 4 more bytes make 28. The temporary stream closes at the end of the statement, so
    // the file is complete before the world reads it.
    std::ofstream(root / "settings.json", std::ios::binary) << std::string("{\"save_cipher_key\":\"k\"}\0junk", 28);
    TestWorld world(testing_support::SaveTestOptions(false, root));
    EXPECT_FALSE(DESCrypto::HasKey());
    std::filesystem::remove_all(root);
}
} // namespace
