#pragma once
// UTF-8 conversions between texts and stored bytes: encoding writes no byte-order mark, decoding skips a leading
// one, and both replace every invalid sequence with U+FFFD, so the result is always well-formed UTF-8.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Utf8
{
  public:
    // The UTF-8 bytes of a text, without a byte-order mark.
    [[nodiscard]] static std::vector<std::uint8_t> Encode(std::string_view text);
    // The text of UTF-8 bytes; a leading byte-order mark is dropped.
    [[nodiscard]] static std::string Decode(std::span<const std::uint8_t> bytes);
    // The text with each maximal invalid subsequence replaced by U+FFFD (one replacement per subsequence).
    [[nodiscard]] static std::string Sanitize(std::string_view text);
    [[nodiscard]] static bool IsValid(std::string_view text);
};
} // namespace engine
