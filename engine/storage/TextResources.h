#pragma once
// Text resources loaded by path without extension from the assets root. (Filled in by the storage module.)

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class TextResources
{
  public:
    explicit TextResources(std::filesystem::path root) : _root(std::move(root)) {}
    [[nodiscard]] std::optional<std::string> Load(std::string_view path) const;
    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

  private:
    std::filesystem::path _root;
};
} // namespace engine
