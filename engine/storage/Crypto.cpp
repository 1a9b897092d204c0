#include "engine/storage/Crypto.h"

#include <nettle/des.h>
#include <nettle/pbkdf2.h>

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace engine
{
namespace
{
constexpr std::string_view BadKeyLength = "The DES key must be 8 bytes long.";
constexpr std::string_view BadIvLength = "The DES IV must be 8 bytes long.";
constexpr std::string_view WeakKey = "The DES key is a known weak key.";
constexpr std::string_view BadCipherLength = "The ciphertext is empty or not a whole number of 8-byte blocks.";
constexpr std::string_view BadPadding = "The padding of the deciphered data is invalid.";
constexpr std::string_view BadIterations = "PBKDF2 needs at least one iteration.";
constexpr std::string_view BadLength = "PBKDF2 needs an output length of at least one byte.";
constexpr std::string_view RandomFailed = "The secure random source failed.";

// Sets up the key schedule, refusing bad lengths and weak keys. Returns an error text or an empty view.
std::string_view PrepareKey(des_ctx& context, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
{
    if (key.size() != Crypto::DesKeySize)
    {
        return BadKeyLength;
    }
    if (iv.size() != Crypto::DesBlockSize)
    {
        return BadIvLength;
    }
    // Nettle ignores the parity bits and reports weak keys by returning 0.
    if (des_set_key(&context, key.data()) == 0)
    {
        return WeakKey;
    }
    return {};
}
} // namespace

CryptoResult Crypto::DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain)
{
    des_ctx context{};
    if (const std::string_view error = PrepareKey(context, key, iv); !error.empty())
    {
        return {{}, error};
    }
    const std::size_t padding = DesBlockSize - plain.size() % DesBlockSize;
    CryptoResult result;
    result.bytes.resize(plain.size() + padding);
    if (!plain.empty())
    {
        std::memcpy(result.bytes.data(), plain.data(), plain.size());
    }
    std::memset(result.bytes.data() + plain.size(), static_cast<int>(padding), padding);
    // CBC by hand: one block call per block with the chaining kept in a register, measurably faster than the
    // generic CBC helper on the save's 100 KB.
    std::uint64_t chain = 0;
    std::memcpy(&chain, iv.data(), DesBlockSize);
    for (std::size_t offset = 0; offset < result.bytes.size(); offset += DesBlockSize)
    {
        std::uint8_t* block = result.bytes.data() + offset;
        std::uint64_t value = 0;
        std::memcpy(&value, block, DesBlockSize);
        value ^= chain;
        std::memcpy(block, &value, DesBlockSize);
        des_encrypt(&context, DesBlockSize, block, block);
        std::memcpy(&chain, block, DesBlockSize);
    }
    return result;
}

CryptoResult Crypto::DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher)
{
    des_ctx context{};
    if (const std::string_view error = PrepareKey(context, key, iv); !error.empty())
    {
        return {{}, error};
    }
    if (cipher.empty() || cipher.size() % DesBlockSize != 0)
    {
        return {{}, BadCipherLength};
    }
    // Deciphering has no chain to wait for: decipher every block at once, then undo the chaining with the IV and
    // the previous ciphertext block.
    CryptoResult result;
    result.bytes.resize(cipher.size());
    des_decrypt(&context, cipher.size(), result.bytes.data(), cipher.data());
    for (std::size_t i = 0; i < DesBlockSize; ++i)
    {
        result.bytes[i] ^= iv[i];
    }
    for (std::size_t i = DesBlockSize; i < cipher.size(); ++i)
    {
        result.bytes[i] ^= cipher[i - DesBlockSize];
    }
    // PKCS#7: the last byte n is in 1..8 and the last n bytes all equal n.
    const std::uint8_t padding = result.bytes.back();
    bool valid = padding >= 1 && padding <= DesBlockSize;
    for (std::size_t i = 0; valid && i < padding; ++i)
    {
        valid = result.bytes[result.bytes.size() - 1 - i] == padding;
    }
    if (!valid)
    {
        return {{}, BadPadding};
    }
    result.bytes.resize(result.bytes.size() - padding);
    return result;
}

CryptoResult Crypto::Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                    unsigned iterations, std::size_t length)
{
    if (iterations == 0)
    {
        return {{}, BadIterations};
    }
    if (length == 0)
    {
        return {{}, BadLength};
    }
    CryptoResult result;
    result.bytes.resize(length);
    pbkdf2_hmac_sha1(password.size(), password.data(), iterations, salt.size(), salt.data(), length,
                     result.bytes.data());
    return result;
}

CryptoResult Crypto::SecureRandomBytes(std::size_t count)
{
    CryptoResult result;
    result.bytes.resize(count);
    if (!FillSecureRandom(result.bytes))
    {
        return {{}, RandomFailed};
    }
    return result;
}

bool Crypto::FillSecureRandom(std::span<std::uint8_t> buffer)
{
    std::size_t filled = 0;
    while (filled < buffer.size())
    {
        const ssize_t got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        // A signal can cut a large request short; carry on from where it stopped.
        filled += static_cast<std::size_t>(got);
    }
    return true;
}
} // namespace engine
