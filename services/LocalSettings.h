#pragma once
// Reading the local stand-ins' options from one object of the settings resource: each reader takes a member by
// key and keeps its default when the member is absent, and when it has the wrong kind (with a warning).

#include "engine/storage/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace services
{
class LocalSettingsSection
{
  public:
    // The object under `section` in the settings text; empty when either is missing or unreadable.
    LocalSettingsSection(std::string_view settingsText, std::string_view section);

    void Read(std::string_view key, bool& value) const;
    void Read(std::string_view key, int& value) const;
    void Read(std::string_view key, float& value) const;
    void Read(std::string_view key, std::string& value) const;
    // A number, or null for none.
    void Read(std::string_view key, std::optional<double>& value) const;

  private:
    [[nodiscard]] const engine::Json* Find(std::string_view key) const;
    void WrongKind(std::string_view key, std::string_view expected) const;

    std::string _section;
    std::optional<engine::Json> _object;
};
} // namespace services
