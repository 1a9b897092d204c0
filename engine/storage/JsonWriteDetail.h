#pragma once
// Writing records as JSON values and as compact text; the two give the same text. Use the API in Json.h.

#include "engine/storage/JsonBase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json_detail
{
// JSON has no infinities: they are written as the largest finite value of the field's type, with their sign, so
// that what is written reads back. Not-a-number is written as null.
template <class T> double WritableNumber(T value)
{
    if (std::isinf(value))
    {
        constexpr double Largest = static_cast<double>(std::numeric_limits<T>::max());
        return value > 0 ? Largest : -Largest;
    }
    return static_cast<double>(value);
}

// A field is left out, key included, when it holds nothing.
template <class T> bool IsAbsent(const T& value)
{
    if constexpr (IsOptional<T>::value)
    {
        return !value.has_value();
    }
    else if constexpr (IsSharedPtr<T>::value)
    {
        return value == nullptr;
    }
    else
    {
        return false;
    }
}

template <class T> void WriteValue(OrderedJson& out, const T& value, JsonNaming naming);

// Visits a record's fields and adds them to a JSON object. The record is only read, never changed.
struct FieldWriter
{
    OrderedJson& object;
    const FieldKeys& keys;
    JsonNaming naming;
    std::size_t index = 0;

    template <class T> void operator()(std::string_view, const T& value)
    {
        const std::string& key = keys.keys[index++];
        if (IsAbsent(value))
        {
            return;
        }
        OrderedJson member;
        WriteValue(member, value, naming);
        object.emplace(key, std::move(member));
    }
};

template <class T> void WriteValue(OrderedJson& out, const T& value, JsonNaming naming)
{
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
    {
        if (IsAbsent(value))
        {
            out = nullptr;
        }
        else
        {
            WriteValue(out, *value, naming);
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
        out = WritableNumber(value);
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
        FieldWriter writer{out, FieldKeysOf<T>(naming), naming};
        // Fields() is declared once, non-const, for both directions; the writer only reads through it.
        const_cast<T&>(value).Fields(writer);
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be written as JSON; give it a Fields() visitor.");
    }
}

// The JSON library's own number formatting: shortest round trip, ".0" on whole numbers, null for not-a-number.
void AppendFloat(std::string& out, double value);

template <class T> void WriteText(std::string& out, const T& value, JsonNaming naming);

struct TextFieldWriter
{
    std::string& out;
    const FieldKeys& keys;
    JsonNaming naming;
    std::size_t index = 0;
    bool first = true;

    template <class T> void operator()(std::string_view, const T& value)
    {
        const std::string& key = keys.written[index++];
        if (IsAbsent(value))
        {
            return;
        }
        if (!first)
        {
            out += ',';
        }
        first = false;
        out += key;
        WriteText(out, value, naming);
    }
};

template <class T> void WriteText(std::string& out, const T& value, JsonNaming naming)
{
    if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
    {
        if (IsAbsent(value))
        {
            out += "null";
        }
        else
        {
            WriteText(out, *value, naming);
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
        AppendFloat(out, WritableNumber(value));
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
            WriteText(out, element, naming);
        }
        out += ']';
    }
    else if constexpr (JsonRecord<T>)
    {
        out += '{';
        TextFieldWriter writer{out, FieldKeysOf<T>(naming), naming};
        const_cast<T&>(value).Fields(writer);
        out += '}';
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be written as JSON; give it a Fields() visitor.");
    }
}
} // namespace engine::json_detail
