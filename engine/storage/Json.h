#pragma once
// JSON for stored records. A record declares its fields once, for reading and writing alike:
//
//     struct BaseStack
//     {
//         int CurrentStackSize = 0;
//         std::optional<std::string> Label;
//         template <class V> void Fields(V& v)
//         {
//             v("CurrentStackSize", CurrentStackSize);
//             v("Label", Label);
//         }
//     };
//
// Names are the member names; the naming option maps them to keys (as they are, or in snake case). Writing keeps
// the declaration order, leaves out empty optionals with their key, and is compact. Reading matches each key
// exactly first, then ignoring ASCII letter case; unknown keys are skipped and missing ones keep the field's
// default. Nothing here throws: malformed text or a value of the wrong type reads as none with one error line.
//
// Field types: bool, integers, floating point, std::string, std::optional<T>, std::vector<T> and records.

#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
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
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
} // namespace json_detail

template <class T>
concept JsonRecord = requires(T& record, json_detail::AnyFieldVisitor& visitor)
{
    record.Fields(visitor);
};

namespace json_detail
{
template <class T> void WriteValue(OrderedJson& out, const T& value, JsonNaming naming);

// Visits a record's fields and adds them to a JSON object. The record is only read, never changed.
struct FieldWriter
{
    OrderedJson& object;
    JsonNaming naming;

    template <class T> void operator()(std::string_view name, const T& value)
    {
        if constexpr (IsOptional<T>::value)
        {
            if (!value.has_value())
            {
                return;
            }
        }
        OrderedJson member;
        WriteValue(member, value, naming);
        object.emplace(JsonKey(name, naming), std::move(member));
    }
};

template <class T> void WriteValue(OrderedJson& out, const T& value, JsonNaming naming)
{
    if constexpr (IsOptional<T>::value)
    {
        if (value.has_value())
        {
            WriteValue(out, *value, naming);
        }
        else
        {
            out = nullptr;
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        out = value;
    }
    else if constexpr (std::is_integral_v<T>)
    {
        out = value;
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        out = static_cast<double>(value);
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        out = std::string(std::string_view(value));
    }
    else if constexpr (IsVector<T>::value)
    {
        out = OrderedJson::array();
        auto& elements = out.template get_ref<OrderedJson::array_t&>();
        elements.reserve(value.size());
        for (const auto& element : value)
        {
            WriteValue(elements.emplace_back(), element, naming);
        }
    }
    else if constexpr (JsonRecord<T>)
    {
        out = OrderedJson::object();
        FieldWriter writer{out, naming};
        // Fields() is declared once, non-const, for both directions; the writer only reads through it.
        const_cast<T&>(value).Fields(writer);
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be written as JSON; give it a Fields() visitor.");
    }
}

// Text writing, the same output as dumping the JSON value above.
void AppendString(std::string& out, std::string_view text);
void AppendKey(std::string& out, std::string& scratch, std::string_view name, JsonNaming naming);
void AppendFloat(std::string& out, double value);

template <class T> void WriteText(std::string& out, std::string& scratch, const T& value, JsonNaming naming);

struct TextFieldWriter
{
    std::string& out;
    std::string& scratch;
    JsonNaming naming;
    bool first = true;

    template <class T> void operator()(std::string_view name, const T& value)
    {
        if constexpr (IsOptional<T>::value)
        {
            if (!value.has_value())
            {
                return;
            }
        }
        if (!first)
        {
            out += ',';
        }
        first = false;
        AppendKey(out, scratch, name, naming);
        WriteText(out, scratch, value, naming);
    }
};

template <class T> void WriteText(std::string& out, std::string& scratch, const T& value, JsonNaming naming)
{
    if constexpr (IsOptional<T>::value)
    {
        if (value.has_value())
        {
            WriteText(out, scratch, *value, naming);
        }
        else
        {
            out += "null";
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        out += value ? "true" : "false";
    }
    else if constexpr (std::is_integral_v<T>)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        out.append(digits, result.ptr);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        AppendFloat(out, static_cast<double>(value));
    }
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    {
        AppendString(out, std::string_view(value));
    }
    else if constexpr (IsVector<T>::value)
    {
        out += '[';
        bool first = true;
        for (const auto& element : value)
        {
            if (!first)
            {
                out += ',';
            }
            first = false;
            WriteText(out, scratch, element, naming);
        }
        out += ']';
    }
    else if constexpr (JsonRecord<T>)
    {
        out += '{';
        TextFieldWriter writer{out, scratch, naming};
        const_cast<T&>(value).Fields(writer);
        out += '}';
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be written as JSON; give it a Fields() visitor.");
    }
}

// State of one read: the first mismatch stops it and is reported once.
struct ReadState
{
    bool failed = false;
    std::string error;
};

// Records a wrong value type for the given key (empty for the whole text).
void Mismatch(ReadState& state, std::string_view key, const Json& found, std::string_view expected);
bool IntegerFits(const Json& value, std::int64_t min, std::uint64_t max);

template <class T> void ReadValue(const Json& in, T& value, JsonNaming naming, ReadState& state, std::string_view key);

struct FieldReader
{
    const Json& object;
    JsonNaming naming;
    ReadState& state;

    template <class T> void operator()(std::string_view name, T& value)
    {
        if (state.failed)
        {
            return;
        }
        const std::string key = JsonKey(name, naming);
        if (const Json* found = FindJsonKey(object, key))
        {
            ReadValue(*found, value, naming, state, key);
        }
    }
};

// A JSON null leaves texts, lists and records at their defaults and empties optionals; numbers and booleans
// cannot be null, so a null there is a wrong type.
template <class T> void ReadValue(const Json& in, T& value, JsonNaming naming, ReadState& state, std::string_view key)
{
    if constexpr (IsOptional<T>::value)
    {
        if (in.is_null())
        {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        ReadValue(in, inner, naming, state, key);
        if (!state.failed)
        {
            value = std::move(inner);
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (!in.is_boolean())
        {
            return Mismatch(state, key, in, "a boolean");
        }
        value = in.get<bool>();
    }
    else if constexpr (std::is_integral_v<T>)
    {
        if (!in.is_number_integer())
        {
            return Mismatch(state, key, in, "an integer");
        }
        if (!IntegerFits(in, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                         static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
        {
            return Mismatch(state, key, in, "an integer in range");
        }
        value =
            in.is_number_unsigned() ? static_cast<T>(in.get<std::uint64_t>()) : static_cast<T>(in.get<std::int64_t>());
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        if (!in.is_number())
        {
            return Mismatch(state, key, in, "a number");
        }
        value = in.get<T>();
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        if (in.is_null())
        {
            return;
        }
        if (!in.is_string())
        {
            return Mismatch(state, key, in, "a string");
        }
        value = in.get_ref<const std::string&>();
    }
    else if constexpr (IsVector<T>::value)
    {
        if (in.is_null())
        {
            return;
        }
        if (!in.is_array())
        {
            return Mismatch(state, key, in, "an array");
        }
        T elements;
        elements.reserve(in.size());
        for (const Json& item : in)
        {
            ReadValue(item, elements.emplace_back(), naming, state, key);
            if (state.failed)
            {
                return;
            }
        }
        value = std::move(elements);
    }
    else if constexpr (JsonRecord<T>)
    {
        if (in.is_null())
        {
            return;
        }
        if (!in.is_object())
        {
            return Mismatch(state, key, in, "an object");
        }
        FieldReader reader{in, naming, state};
        value.Fields(reader);
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be read from JSON; give it a Fields() visitor.");
    }
}

void LogReadError(const ReadState& state);
} // namespace json_detail

// The JSON value of a record (or any supported field type), members in declaration order.
template <class T> [[nodiscard]] OrderedJson ToJson(const T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    OrderedJson out;
    json_detail::WriteValue(out, value, naming);
    return out;
}

// Compact JSON text of a record: the text DumpJson(ToJson(value)) gives, written directly without building the
// JSON value first (the save path writes about 100 KB).
template <class T> [[nodiscard]] std::string WriteJson(const T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    std::string out;
    std::string scratch;
    json_detail::WriteText(out, scratch, value, naming);
    return out;
}

// Reads a parsed value into `value`, which keeps its defaults where keys are missing. False, with one error line
// and `value` partly filled, on a wrong value type.
template <class T> [[nodiscard]] bool FromJson(const Json& in, T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    json_detail::ReadState state;
    json_detail::ReadValue(in, value, naming, state, {});
    if (state.failed)
    {
        json_detail::LogReadError(state);
        return false;
    }
    return true;
}

// Reads a record from text. None for malformed text or a wrong value type (one error line each) and for the
// literal null (no line: it is how an absent record is written).
template <class T>
[[nodiscard]] std::optional<T> ReadJson(std::string_view text, JsonNaming naming = JsonNaming::MemberNames)
{
    std::optional<Json> parsed = ParseJson(text);
    if (!parsed || parsed->is_null())
    {
        return std::nullopt;
    }
    T value{};
    if (!FromJson(*parsed, value, naming))
    {
        return std::nullopt;
    }
    return value;
}
} // namespace engine
