#pragma once
// Writing and reading RGBA pictures as PNG files (screenshots and the renderer's smoke test).

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine
{
struct Picture
{
    int width = 0;
    int height = 0;
    // Rows top to bottom, 4 bytes a pixel.
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
};

// False (with a log line) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Picture& picture);
// An empty picture (with a log line) when the file is missing or not a picture.
[[nodiscard]] Picture ReadPng(const std::filesystem::path& path);
} // namespace engine
