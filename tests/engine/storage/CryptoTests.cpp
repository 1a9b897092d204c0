/*
 * Checks key derivation, DES in CBC mode and random bytes against known answers, sizes and
 * refusals. Calls hand back a CryptoResult that carries the bytes, or an error text when the input
 * is refused. The DES tests share the fixed Key and Iv, and some decrypt what they have just
 * encrypted, so a fault on one side shows as a mismatch.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Bytes;
using engine::Crypto;

// Takes two digits per byte, so an odd last digit is dropped: 01234 gives 01 and 23. Text that is
// not hex can make std::stoi throw.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(const Bytes& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t b : bytes)
    {
        // High half first, to match FromHex: 0xd1 becomes d1.
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

const Bytes Key = FromHex("0123456789abcdef");
const Bytes Iv = FromHex("1234567890abcdef");

TEST(Crypto, Pbkdf2MatchesKnownAnswers)
{
    const auto saveKey = engine::AsBytes("Pq7&Lm3!Tv9@Hw2%");
    const engine::CryptoResult derived = Crypto::Pbkdf2HmacSha1(saveKey, saveKey, 555, 8);
    ASSERT_TRUE(derived.Ok());
    EXPECT_EQ(ToHex(derived.bytes), "d145bd0f401b59d0");

    // RFC 6070, two iterations.
    const engine::CryptoResult rfc =
        Crypto::Pbkdf2HmacSha1(engine::AsBytes("password"), engine::AsBytes("salt"), 2, 20);
    EXPECT_EQ(ToHex(rfc.bytes), "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Crypto, Pbkdf2RefusesZeroIterationsOrLength)
{
    EXPECT_FALSE(Crypto::Pbkdf2HmacSha1(engine::AsBytes("k"), engine::AsBytes("s"), 0, 8).Ok());
    EXPECT_FALSE(Crypto::Pbkdf2HmacSha1(engine::AsBytes("k"), engine::AsBytes("s"), 1, 0).Ok());
}

TEST(Crypto, DesCbcMatchesKnownAnswerThenPads)
{
    // The classic CBC example: three whole blocks of "Now is the time for all ".
    const engine::CryptoResult result = Crypto::DesCbcEncrypt(Key, Iv, engine::AsBytes("Now is the time for all "));
    ASSERT_TRUE(result.Ok());
    // The 24 bytes already fill three blocks, so padding adds a whole fourth one. The known answer
    // covers the first 24 bytes; the padding block is checked by decrypting.
    ASSERT_EQ(result.bytes.size(), 32u);
    EXPECT_EQ(ToHex(Bytes(result.bytes.begin(), result.bytes.begin() + 24)),
              "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    const engine::CryptoResult back = Crypto::DesCbcDecrypt(Key, Iv, result.bytes);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(std::string(back.bytes.begin(), back.bytes.end()), "Now is the time for all ");
}

TEST(Crypto, DesCbcRoundTripsEveryLengthAroundABlock)
{
    for (std::size_t length = 0; length <= 17; ++length)
    {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i)
        {
            // The cast keeps the low 8 bits, so i = 7 gives 260 and is stored as 4. The bytes all
            // differ, which exposes swapped or lost ones.
            plain[i] = static_cast<std::uint8_t>(i * 37 + 1);
        }
        const engine::CryptoResult cipher = Crypto::DesCbcEncrypt(Key, Iv, plain);
        ASSERT_TRUE(cipher.Ok());
        // Padding adds 1 to 8 bytes: lengths 0 and 7 give 8, 8 gives 16 and 17 gives 24.
        EXPECT_EQ(cipher.bytes.size(), 8 * (length / 8 + 1)) << length;
        const engine::CryptoResult back = Crypto::DesCbcDecrypt(Key, Iv, cipher.bytes);
        ASSERT_TRUE(back.Ok()) << length;
        EXPECT_EQ(back.bytes, plain) << length;
    }
}

TEST(Crypto, SaveSizedTextGivesTheExpectedBase64Length)
{
    const std::string json(300, 'x');
    const engine::CryptoResult cipher = Crypto::DesCbcEncrypt(Key, Iv, engine::AsBytes(json));
    ASSERT_TRUE(cipher.Ok());
    Bytes stored(16, 0);
    stored.insert(stored.end(), cipher.bytes.begin(), cipher.bytes.end());
    // 300 bytes pad to 304, and the 16 in front make 320. Base64 writes 4 characters for each
    // started group of 3 bytes: 107 groups, 428 characters.
    EXPECT_EQ(stored.size(), 320u);
    EXPECT_EQ(engine::Base64::Encode(stored).size(), 428u);
}

TEST(Crypto, RefusalsAreReportedWithTextsThatHoldNoSecrets)
{
    const Bytes good = Crypto::DesCbcEncrypt(Key, Iv, engine::AsBytes("secret plain text")).bytes;
    Bytes badPadding = good;
    // One changed ciphertext bit scrambles the whole last block when it is decrypted, so its
    // padding no longer fits.
    badPadding.back() ^= 0x01;
    struct Case
    {
        const char* name;
        Bytes key;
        Bytes iv;
        Bytes cipher;
    };
    const std::vector<Case> cases = {
        {"short key", FromHex("01234567"), Iv, good},
        {"long IV", Key, FromHex("1234567890abcdef00"), good},
        {"empty ciphertext", Key, Iv, {}},
        {"partial block", Key, Iv, Bytes(good.begin(), good.end() - 1)},
        {"bad padding", Key, Iv, badPadding},
        {"weak key", FromHex("0101010101010101"), Iv, good},
    };
    for (const Case& c : cases)
    {
        const engine::CryptoResult result = Crypto::DesCbcDecrypt(c.key, c.iv, c.cipher);
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_TRUE(result.bytes.empty()) << c.name;
        const std::string error(result.error);
        for (const std::string& secret : {ToHex(c.key), ToHex(c.iv), std::string("secret")})
        {
            EXPECT_EQ(error.find(secret), std::string::npos) << c.name;
        }
    }
    EXPECT_FALSE(Crypto::DesCbcEncrypt(FromHex("01234567"), Iv, good).Ok());
    // A DES weak key makes encryption its own inverse, so such keys are refused for encrypting as
    // well as decrypting.
    EXPECT_FALSE(Crypto::DesCbcEncrypt(FromHex("fefefefefefefefe"), Iv, good).Ok());
}

TEST(Crypto, SecureRandomBytesAreFreshEachCall)
{
    const engine::CryptoResult first = Crypto::SecureRandomBytes(16);
    const engine::CryptoResult second = Crypto::SecureRandomBytes(16);
    ASSERT_TRUE(first.Ok());
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(first.bytes.size(), 16u);
    // Two independent 16-byte draws match with a chance of 1 in 2^128.
    EXPECT_NE(first.bytes, second.bytes);
    // A large request crosses getrandom's short-read limit.
    EXPECT_EQ(Crypto::SecureRandomBytes(1 << 20).bytes.size(), 1u << 20);
}
} // namespace
