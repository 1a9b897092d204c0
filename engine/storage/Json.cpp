#include "engine/storage/Json.h"

#include "engine/core/Log.h"
#include "engine/storage/Utf8.h"

namespace engine
{
namespace
{
bool IsAsciiUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

char AsciiLower(char c)
{
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
        {
            return false;
        }
    }
    return true;
}

std::string_view TypeName(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a fractional number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unknown value";
    }
}
} // namespace

void AppendSnakeCase(std::string& out, std::string_view name)
{
    enum class State
    {
        Start,
        Lower,
        Upper,
        NewWord,
    };
    State state = State::Start;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == ' ')
        {
            if (state != State::Start)
            {
                state = State::NewWord;
            }
        }
        else if (IsAsciiUpper(c))
        {
            if (state == State::Upper)
            {
                // Inside a run of capitals, the last one before a lower-case letter begins the next word.
                if (i + 1 < name.size() && !IsAsciiUpper(name[i + 1]) && name[i + 1] != '_')
                {
                    out += '_';
                }
            }
            else if (state == State::Lower || state == State::NewWord)
            {
                out += '_';
            }
            out += AsciiLower(c);
            state = State::Upper;
        }
        else if (c == '_')
        {
            out += '_';
            state = State::Start;
        }
        else
        {
            if (state == State::NewWord)
            {
                out += '_';
            }
            out += c;
            state = State::Lower;
        }
    }
}

std::string ToSnakeCase(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 4);
    AppendSnakeCase(out, name);
    return out;
}

std::string JsonKey(std::string_view name, JsonNaming naming)
{
    return naming == JsonNaming::SnakeCase ? ToSnakeCase(name) : std::string(name);
}

std::string DumpJson(const OrderedJson& value)
{
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string DumpJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text)
{
    // The JSON library takes a NUL byte for the end of the text and ignores whatever follows it; no JSON text
    // holds one, so a text with one is refused whole.
    Json parsed = text.find('\0') == std::string_view::npos ? Json::parse(text.begin(), text.end(), nullptr, false)
                                                            : Json(Json::value_t::discarded);
    if (parsed.is_discarded())
    {
        Log::Error("JSON read error: the text is not valid JSON.");
        return std::nullopt;
    }
    return parsed;
}

const Json* FindJsonKey(const Json& object, std::string_view key)
{
    if (!object.is_object())
    {
        return nullptr;
    }
    if (const auto exact = object.find(key); exact != object.end())
    {
        return &*exact;
    }
    for (const auto& [name, member] : object.items())
    {
        if (EqualsIgnoringAsciiCase(name, key))
        {
            return &member;
        }
    }
    return nullptr;
}

namespace json_detail
{
void AppendString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    const std::string clean = Utf8::IsValid(text) ? std::string() : Utf8::Sanitize(text);
    const std::string_view source = clean.empty() ? text : std::string_view(clean);
    std::size_t run = 0;
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(source[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
        {
            continue;
        }
        out.append(source.substr(run, i - run));
        run = i + 1;
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 15];
            break;
        }
    }
    out.append(source.substr(run));
    out += '"';
}

void AppendKey(std::string& out, std::string& scratch, std::string_view name, JsonNaming naming)
{
    if (naming == JsonNaming::SnakeCase)
    {
        scratch.clear();
        AppendSnakeCase(scratch, name);
        AppendString(out, scratch);
    }
    else
    {
        AppendString(out, name);
    }
    out += ':';
}

void AppendFloat(std::string& out, double value)
{
    // The JSON library's own formatting: shortest round trip, ".0" on whole numbers, null for NaN and infinity.
    out += OrderedJson(value).dump();
}

void Mismatch(ReadState& state, std::string_view key, const Json& found, std::string_view expected)
{
    state.failed = true;
    state.error = "JSON read error: ";
    if (key.empty())
    {
        state.error += "the text holds ";
    }
    else
    {
        state.error += "\"";
        state.error += key;
        state.error += "\" holds ";
    }
    state.error += TypeName(found);
    state.error += " where ";
    state.error += expected;
    state.error += " belongs.";
}

bool IntegerFits(const Json& value, std::int64_t min, std::uint64_t max)
{
    if (value.is_number_unsigned())
    {
        return value.get<std::uint64_t>() <= max;
    }
    const std::int64_t signedValue = value.get<std::int64_t>();
    return signedValue >= min && (signedValue < 0 || static_cast<std::uint64_t>(signedValue) <= max);
}

void LogReadError(const ReadState& state)
{
    Log::Error(state.error);
}
} // namespace json_detail
} // namespace engine
