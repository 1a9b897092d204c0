#include "engine/storage/Crypto.h"
#include "engine/storage/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Utf8;

TEST(Utf8, EncodeWritesNoByteOrderMark)
{
    const std::string text = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x9A\x82";
    const auto bytes = Utf8::Encode(text);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
}

TEST(Utf8, DecodeSkipsOneLeadingByteOrderMark)
{
    EXPECT_EQ(Utf8::Decode(engine::AsBytes("\xEF\xBB\xBF{}")), "{}");
    EXPECT_EQ(Utf8::Decode(engine::AsBytes("\xEF\xBB\xBF\xEF\xBB\xBFx")), "\xEF\xBB\xBFx");
    EXPECT_EQ(Utf8::Decode(engine::AsBytes("a\xEF\xBB\xBF")), "a\xEF\xBB\xBF");
}

TEST(Utf8, InvalidSequencesBecomeOneReplacementEach)
{
    const std::string r = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\x80z", "a" + r + "z"},              // lone continuation byte
        {"a\xC3", "a" + r},                     // truncated at the end
        {"\xC0\xAF", r + r},                    // overlong lead bytes are never valid
        {"\xE0\x80\xAF", r + r + r},            // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},            // UTF-16 surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},    // above U+10FFFF
        {"\xE2\x82z", r + "z"},                 // truncated sequence is one maximal subpart
        {"\xF0\x9F\x9A", r},                    // truncated four-byte sequence
        {"\xFF\xFE", r + r},                    // never-valid bytes
        {"ok \xE2\x82\xAC", "ok \xE2\x82\xAC"}, // valid text is kept
    };
    for (const auto& [input, expected] : cases)
    {
        EXPECT_EQ(Utf8::Decode(engine::AsBytes(input)), expected) << input;
        EXPECT_EQ(Utf8::Sanitize(input), expected) << input;
        EXPECT_EQ(Utf8::IsValid(input), input == expected) << input;
        const auto encoded = Utf8::Encode(input);
        EXPECT_EQ(std::string(encoded.begin(), encoded.end()), expected) << input;
    }
}
} // namespace
