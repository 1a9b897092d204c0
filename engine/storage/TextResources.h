#pragma once
// Text resources loaded by path without extension from the assets root: "LevelData/Level_2" reads
// <root>/LevelData/Level_2.json, or <root>/LevelData/Level_2.txt when there is no .json. The world owns one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class TextResources
{
  public:
    static constexpr std::string_view Extensions[] = {".json", ".txt"};

    explicit TextResources(std::filesystem::path root) : _root(std::move(root)) {}

    // The text of the resource, a leading UTF-8 byte-order mark dropped. None when it does not exist (silently),
    // when the path is refused (empty, absolute or with a ".." part; one warning) or when the file cannot be read
    // (one error line).
    [[nodiscard]] std::optional<std::string> Load(std::string_view path) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

  private:
    std::filesystem::path _root;
};
} // namespace engine
