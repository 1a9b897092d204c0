/*
 * Encodes through Nettle's raw encoder and decodes by hand. A lookup table built at compile time
 * turns each character into its 6-bit value, and Decode gathers these in an accumulator, emitting
 * a byte whenever eight bits are ready. Refused text yields nullopt, without the bytes decoded so
 * far.
 */
#include "engine/storage/Base64.h"

#include <nettle/base64.h>

#include <array>

namespace engine
{
namespace
{
// Lies outside the 0..63 range of real values, so it cannot clash with one.
constexpr std::uint8_t Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable()
{
    std::array<std::uint8_t, 256> table{};
    table.fill(Invalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
    {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = MakeDecodeTable();
} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty())
    {
        base64_encode_raw(text.data(), bytes.size(), bytes.data());
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
    {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
    {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    // An '=' left inside this length, as in "A=BC", maps to Invalid and is refused.
    const std::size_t dataLength = text.size() - padding;
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataLength; ++i)
    {
        const std::uint8_t value = DecodeTable[static_cast<unsigned char>(text[i])];
        if (value == Invalid)
        {
            return std::nullopt;
        }
        accumulator = (accumulator << 6) | value;
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(accumulator >> bits));
            // Keeps only the bits not yet emitted: "TWE=" emits 0x4D and 0x61 and leaves two zero
            // bits, while "TWF=" leaves 01 and is refused below.
            accumulator &= (1u << bits) - 1u;
        }
    }
    // What is left under the padding must be zero, or the text is not the encoding of any byte string.
    if (accumulator != 0)
    {
        return std::nullopt;
    }
    return bytes;
}
} // namespace engine
