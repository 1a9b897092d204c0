#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using engine::Base64;

TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        EXPECT_EQ(Base64::Encode(engine::AsBytes(plain)), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64, LongInputHasNoLineBreaks)
{
    const std::string plain(1000, 'a');
    const std::string encoded = Base64::Encode(engine::AsBytes(plain));
    EXPECT_EQ(encoded.size(), 1336u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

TEST(Base64, StrictDecodingRefusesEverythingButCanonicalText)
{
    const std::vector<std::string> refused = {
        "Zg",        // length not a multiple of 4
        "Zg=",       // same
        "Zm9\n",     // line break
        "Zm 9v",     // space, and the length is wrong too
        "Zm9v Zg==", // space
        "Zm-v",      // URL-safe alphabet
        "Z===",      // three padding characters
        "====",      // padding only
        "Zg==Zg==",  // padding inside
        "Zm=v",      // padding inside a group
        "Zh==",      // non-zero bits under the padding
        "Zm9=",      // same, one padding character
        "{\"a\":1}", // plain JSON
    };
    for (const std::string& text : refused)
    {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}
} // namespace
