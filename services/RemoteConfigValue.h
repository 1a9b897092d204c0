#pragma once
// Values of the remote-configuration client: the in-app defaults handed to it, and a key's value as the client
// answers it (kept as text, readable as a double or as text).

#include <cstdint>
#include <string>
#include <variant>

namespace services
{
// An in-app default: a value of any of the kinds a configuration holds.
using ConfigDefault = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// The text form of a default: "true"/"false", integers in digits, numbers in their shortest exact form ("180",
// "0.1" for the float 0.1), texts as they are.
[[nodiscard]] std::string ConfigDefaultText(const ConfigDefault& value);

enum class ConfigValueSource
{
    // Neither a remote value nor a default: the value reads as 0 and "".
    Static,
    Default,
    Remote,
};

class RemoteConfigValue
{
  public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ConfigValueSource source) : _text(std::move(text)), _source(source) {}

    // The text read as a number (std::from_chars, the whole text); 0 when it is not one.
    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] const std::string& StringValue() const { return _text; }
    [[nodiscard]] ConfigValueSource Source() const { return _source; }

  private:
    std::string _text;
    ConfigValueSource _source = ConfigValueSource::Static;
};
} // namespace services
