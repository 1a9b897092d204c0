#pragma once
// The values the preference writer helper stores, shared with the test that checks them after a kill.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace storage_tests
{
inline constexpr std::string_view TextKey = "payload";
inline constexpr std::string_view GenerationKey = "generation";

// "<generation>:" followed by a filler whose length (1 to 96 KB) and letter both follow from the generation, so
// a value cut short or mixed from two writes is recognised.
inline std::string WriterValue(int generation)
{
    const std::size_t length = 1024 + static_cast<std::size_t>(generation * 7919 % 96) * 1024;
    return std::to_string(generation) + ":" + std::string(length, static_cast<char>('a' + generation % 26));
}

// The generation of a whole value, or none when the value is not exactly what WriterValue wrote.
inline std::optional<int> WriterGeneration(std::string_view value)
{
    int generation = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), generation);
    if (error != std::errc() || end == value.data() + value.size() || *end != ':')
    {
        return std::nullopt;
    }
    if (generation < 1 || value != WriterValue(generation))
    {
        return std::nullopt;
    }
    return generation;
}
} // namespace storage_tests
