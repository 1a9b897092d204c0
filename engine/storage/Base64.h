#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks. Decoding is strict: anything but a
// canonical encoding is refused.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Base64
{
  public:
    [[nodiscard]] static std::string Encode(std::span<const std::uint8_t> bytes);
    // None when the text has a length that is not a multiple of 4, a character outside the alphabet (white space
    // included), padding anywhere but at the end, or non-zero bits under the padding.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
} // namespace engine
