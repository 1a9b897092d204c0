#pragma once
// What the JSON record reader and writer share: the JSON value types, key naming, reading rules and results, and
// the keys of a record's fields, worked out once per record type. The record API itself is in Json.h.

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

enum class JsonNaming
{
    // Keys are the member names ("CurrentGold").
    MemberNames,
    // Keys are the snake case of the member names ("current_gold").
    SnakeCase,
};

struct JsonReadRules
{
    JsonNaming naming = JsonNaming::MemberNames;
    // Off: a number outside its field's range, a fraction for an integer and null for a number or a boolean are
    // values of the wrong type. On: numbers saturate into the field's range (fractions toward zero), and null
    // leaves a number or a boolean at its default.
    bool saturate = false;
    // Off: the document reader alone (tests compare the two paths).
    bool onePass = true;
};

enum class JsonReadStatus
{
    Record,
    // The text is the JSON literal null: no record.
    Null,
    // Not JSON, or a value of the wrong type.
    Invalid,
};

template <class T> struct JsonReadResult
{
    JsonReadStatus status = JsonReadStatus::Invalid;
    std::optional<T> record;
    // Why an invalid text could not be read: one line, ready for the log.
    std::string error;
};

// "CurrentGold" → "current_gold", "XCoordinate" → "x_coordinate", "LevelId" → "level_id". A capital starts a new
// word after a lower-case letter or digit, and inside a run of capitals before the one that starts a word
// ("HTTPServer" → "http_server"); an underscore is kept and starts a new word, a space starts one too.
[[nodiscard]] std::string ToSnakeCase(std::string_view name);

// The key of a member name under a naming option.
[[nodiscard]] std::string JsonKey(std::string_view name, JsonNaming naming);

// Compact text of a JSON value; invalid UTF-8 in strings is replaced with U+FFFD rather than refused.
[[nodiscard]] std::string DumpJson(const OrderedJson& value);
[[nodiscard]] std::string DumpJson(const Json& value);

// Parses without exceptions; malformed text gives none and one error line.
[[nodiscard]] std::optional<Json> ParseJson(std::string_view text);

// The member of an object under the key: exact match first, then ASCII letter case ignored; null when absent or
// when the value is not an object.
[[nodiscard]] const Json* FindJsonKey(const Json& object, std::string_view key);

namespace json_detail
{
struct AnyFieldVisitor
{
    template <class T> void operator()(std::string_view, T&) {}
};

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};

// A quoted JSON string, escaped as the JSON library escapes it; invalid UTF-8 is replaced with U+FFFD.
void AppendString(std::string& out, std::string_view text);

// The keys of a record's fields in visiting order, under one naming.
struct FieldKeys
{
    std::vector<std::string> keys;
    // Each key quoted and followed by ':', as the writer puts it.
    std::vector<std::string> written;
};

FieldKeys MakeFieldKeys(const std::vector<std::string>& names, JsonNaming naming);

struct NameCollector
{
    std::vector<std::string> names;
    template <class T> void operator()(std::string_view name, T&) { names.emplace_back(name); }
};
} // namespace json_detail

template <class T>
concept JsonRecord = requires(T& record, json_detail::AnyFieldVisitor& visitor)
{
    record.Fields(visitor);
};

namespace json_detail
{
template <JsonRecord T> const FieldKeys& FieldKeysOf(JsonNaming naming)
{
    static const std::array<FieldKeys, 2> keys = [] {
        T probe{};
        NameCollector collector;
        probe.Fields(collector);
        return std::array<FieldKeys, 2>{MakeFieldKeys(collector.names, JsonNaming::MemberNames),
                                        MakeFieldKeys(collector.names, JsonNaming::SnakeCase)};
    }();
    return keys[naming == JsonNaming::SnakeCase ? 1 : 0];
}
} // namespace json_detail
} // namespace engine
