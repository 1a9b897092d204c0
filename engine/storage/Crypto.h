#pragma once
// Cryptographic primitives for stored data: single DES in CBC mode with PKCS#7 padding, PBKDF2-HMAC-SHA1 and a
// secure random source. Failures come back as a fixed text that never carries keys, IVs or data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine
{
using Bytes = std::vector<std::uint8_t>;

// The outcome of a crypto operation: the bytes on success, otherwise a fixed description of what was wrong.
struct CryptoResult
{
    Bytes bytes;
    // Empty on success. Points at a string literal, so it can be kept and logged as is.
    std::string_view error;

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

class Crypto
{
  public:
    static constexpr std::size_t DesBlockSize = 8;
    static constexpr std::size_t DesKeySize = 8;

    // Enciphers the plain bytes with an 8-byte key and IV; the result is padded to whole blocks (PKCS#7), so it
    // is always 1 to 8 bytes longer than the input. A known weak DES key is refused.
    [[nodiscard]] static CryptoResult DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                    std::span<const std::uint8_t> plain);
    // Deciphers and strips the padding. Refuses an empty input, one that is not a whole number of blocks and
    // one whose padding is invalid.
    [[nodiscard]] static CryptoResult DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                    std::span<const std::uint8_t> cipher);

    // PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes derived from the password and salt. Iterations and length
    // must be at least 1.
    [[nodiscard]] static CryptoResult Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                     std::span<const std::uint8_t> salt, unsigned iterations,
                                                     std::size_t length);

    // `count` bytes from the operating system's cryptographically secure source.
    [[nodiscard]] static CryptoResult SecureRandomBytes(std::size_t count);
    // Fills the buffer from the secure source; false (and the buffer unspecified) when the source fails.
    [[nodiscard]] static bool FillSecureRandom(std::span<std::uint8_t> buffer);
};

// The bytes of a text, for the functions above.
[[nodiscard]] inline std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
} // namespace engine
