#include "engine/storage/Utf8.h"

namespace engine
{
namespace
{
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at the start of `rest`, or 0 with `invalidLength` set to the length of the
// maximal subpart to replace (at least 1). Follows the well-formed byte sequence table of Unicode.
std::size_t SequenceLength(std::string_view rest, std::size_t& invalidLength)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = byte(0);
    invalidLength = 1;
    if (lead < 0x80)
    {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        // Only the second byte has a narrowed range; the rest are plain continuation bytes.
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (i >= rest.size() || byte(i) < min || byte(i) > max)
        {
            invalidLength = i;
            return 0;
        }
    }
    return length;
}

void AppendSanitized(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        // Copy runs of ASCII at once; they are the bulk of every text we store.
        std::size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80)
        {
            ++run;
        }
        out.append(text.substr(i, run - i));
        i = run;
        if (i == text.size())
        {
            break;
        }
        std::size_t invalidLength = 1;
        const std::size_t length = SequenceLength(text.substr(i), invalidLength);
        if (length > 0)
        {
            out.append(text.substr(i, length));
            i += length;
        }
        else
        {
            out.append(Replacement);
            i += invalidLength;
        }
    }
}
} // namespace

std::vector<std::uint8_t> Utf8::Encode(std::string_view text)
{
    if (IsValid(text))
    {
        return {text.begin(), text.end()};
    }
    const std::string clean = Sanitize(text);
    return {clean.begin(), clean.end()};
}

std::string Utf8::Decode(std::span<const std::uint8_t> bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
    {
        text.remove_prefix(3);
    }
    if (IsValid(text))
    {
        return std::string(text);
    }
    return Sanitize(text);
}

std::string Utf8::Sanitize(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendSanitized(out, text);
    return out;
}

bool Utf8::IsValid(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        if (static_cast<unsigned char>(text[i]) < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t invalidLength = 1;
        const std::size_t length = SequenceLength(text.substr(i), invalidLength);
        if (length == 0)
        {
            return false;
        }
        i += length;
    }
    return true;
}
} // namespace engine
