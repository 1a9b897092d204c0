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
// Fields() must name the same fields in the same order every time (the keys are worked out once per type). Names
// are the member names; the naming option maps them to keys (as they are, or in snake case). Writing keeps the
// declaration order, leaves out empty optionals and null shared pointers with their key, and is compact. Reading
// matches each key exactly first, then ignoring ASCII letter case; unknown keys are skipped and missing ones keep
// the field's default. Nothing here throws: malformed text or a value of the wrong type reads as none.
//
// Reading takes one pass over the text without building a document when the text keeps to what that pass reads
// exactly as the document reader does (see JsonReadDetail.h); anything else goes to the document reader.
//
// Field types: bool, integers, floating point, std::string, std::optional<T>, std::shared_ptr<T>,
// std::vector<T> and records.

#include "engine/storage/JsonReadDetail.h"
#include "engine/storage/JsonWriteDetail.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{
// The JSON value of a record (or any supported field type), members in declaration order.
template <class T> [[nodiscard]] OrderedJson ToJson(const T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    OrderedJson out;
    json_detail::WriteValue(out, value, naming);
    return out;
}

// Compact JSON text of a record: the text DumpJson(ToJson(value)) gives, written directly without building the
// JSON value first (the save path writes about 150 KB).
template <class T> [[nodiscard]] std::string WriteJson(const T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    std::string out;
    out.reserve(4096);
    json_detail::WriteText(out, value, naming);
    return out;
}

// Reads a parsed value into `value`, which keeps its defaults where keys are missing. False, with one error line
// and `value` partly filled, on a wrong value type.
template <class T> [[nodiscard]] bool FromJson(const Json& in, T& value, const JsonReadRules& rules)
{
    json_detail::ReadState state;
    json_detail::ReadValue(in, value, rules, state, {});
    if (state.failed)
    {
        json_detail::LogReadError(state.error);
        return false;
    }
    return true;
}

template <class T> [[nodiscard]] bool FromJson(const Json& in, T& value, JsonNaming naming = JsonNaming::MemberNames)
{
    return FromJson(in, value, JsonReadRules{naming});
}

// Reads a record from text without logging: the result tells a record, the literal null (how an absent record is
// written) or an unreadable text with the reason.
template <class T> [[nodiscard]] JsonReadResult<T> ReadJsonRecord(std::string_view text, const JsonReadRules& rules)
{
    JsonReadResult<T> result;
    // The JSON library takes a NUL byte for the end of the text and ignores whatever follows it; no JSON text
    // holds one, so a text with one is refused whole.
    if (text.find('\0') != std::string_view::npos)
    {
        result.error = json_detail::NotJsonError;
        return result;
    }
    if (rules.onePass)
    {
        T value{};
        if (json_detail::OnePassReader(text, rules).Read(value))
        {
            result.status = JsonReadStatus::Record;
            result.record = std::move(value);
            return result;
        }
    }
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
    {
        result.error = json_detail::NotJsonError;
        return result;
    }
    if (parsed.is_null())
    {
        result.status = JsonReadStatus::Null;
        return result;
    }
    json_detail::ReadState state;
    T value{};
    json_detail::ReadValue(parsed, value, rules, state, {});
    if (state.failed)
    {
        result.error = std::move(state.error);
        return result;
    }
    result.status = JsonReadStatus::Record;
    result.record = std::move(value);
    return result;
}

// Reads a record from text. None for malformed text or a wrong value type (one error line each) and for the
// literal null (no line: it is how an absent record is written).
template <class T> [[nodiscard]] std::optional<T> ReadJson(std::string_view text, const JsonReadRules& rules)
{
    JsonReadResult<T> result = ReadJsonRecord<T>(text, rules);
    if (result.status == JsonReadStatus::Invalid)
    {
        json_detail::LogReadError(result.error);
    }
    return std::move(result.record);
}

template <class T>
[[nodiscard]] std::optional<T> ReadJson(std::string_view text, JsonNaming naming = JsonNaming::MemberNames)
{
    return ReadJson<T>(text, JsonReadRules{naming});
}
} // namespace engine
