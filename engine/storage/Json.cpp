/*
 * Holds the parts of JSON reading and writing that do not depend on a record's type, so the header
 * templates can call them. For writing, member names become keys that are quoted and escaped once
 * per naming, and string values pass through the same escaping. For reading, parsed values are
 * searched by key and checked for range, and the first wrong type is recorded in a ReadState that
 * stops the rest of the read.
 */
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

// Works on ASCII alone, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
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
    // Takes in the library's remaining kinds, binary and discarded.
    default:
        return "an unknown value";
    }
}
} // namespace

// Walks the name once, with the state telling what came before the current character. Digits take
// the last branch like lower-case letters, so "Level2Boss" gives "level2_boss". A digit also ends
// a run of capitals: in "HP2" the P is followed by a non-capital, which gives "h_p2".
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
            // A space writes nothing itself; the next letter adds the underscore. Leading and
            // trailing spaces therefore vanish and several in a row count as one.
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
            // Back to Start, so a capital after the underscore adds no second one: "Max_Hp" gives
            // "max_hp".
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
    // An indent of -1 keeps the text on one line. The library's default error handler would throw
    // on invalid UTF-8.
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
    // With exceptions turned off, the parser reports malformed text through a discarded value.
    if (parsed.is_discarded())
    {
        Log::Error(json_detail::NotJsonError);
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
        // The pointer refers into the object and holds only while that object lives and is not
        // changed.
        return &*exact;
    }
    // Json keeps its members sorted by key, so among several that differ only in case the first in
    // byte order wins: "LEVEL" before "Level".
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
    // Most texts are plain ASCII that needs no escape: one scan, one append.
    const auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; };
    std::size_t first = 0;
    while (first < text.size() && plain(static_cast<unsigned char>(text[first])))
    {
        ++first;
    }
    out += '"';
    if (first == text.size())
    {
        out.append(text);
        out += '"';
        return;
    }
    const std::string clean = Utf8::IsValid(text) ? std::string() : Utf8::Sanitize(text);
    const std::string_view source = clean.empty() ? text : std::string_view(clean);
    std::size_t run = 0;
    // A valid text resumes where the first scan stopped, while a sanitized one is scanned from 0
    // because its offsets may differ. In both cases run starts at 0, so the plain beginning is
    // still copied.
    for (std::size_t i = clean.empty() ? first : 0; i < source.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(source[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
        {
            continue;
        }
        // Copies the unescaped stretch before this character and moves run past it. For a"b it
        // appends a, then the escaped quote, and the final append adds b.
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

// Both lists follow the order of the names, because a field's visiting position is its index into
// them.
FieldKeys MakeFieldKeys(const std::vector<std::string>& names, JsonNaming naming)
{
    FieldKeys keys;
    keys.keys.reserve(names.size());
    keys.written.reserve(names.size());
    for (const std::string& name : names)
    {
        std::string& key = keys.keys.emplace_back(JsonKey(name, naming));
        std::string& written = keys.written.emplace_back();
        AppendString(written, key);
        written += ':';
    }
    return keys;
}

void AppendFloat(std::string& out, double value)
{
    // Goes through the library so the digits match DumpJson; infinity and NaN come out as null.
    out += OrderedJson(value).dump();
}

// Builds a line such as: JSON read error: "Label" holds an integer where a string belongs. It
// names types and the key but not the value found. List elements are reported under the key of
// their list.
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

// The value must already be known to be an integer. Unsigned values are compared as such, since
// those above the int64 maximum would turn negative in a signed read.
bool IntegerFits(const Json& value, std::int64_t min, std::uint64_t max)
{
    if (value.is_number_unsigned())
    {
        return value.get<std::uint64_t>() <= max;
    }
    const std::int64_t signedValue = value.get<std::int64_t>();
    // The sign test comes before the cast: -5 for a range of -128 to 127 would otherwise become a
    // huge unsigned number and be refused.
    return signedValue >= min && (signedValue < 0 || static_cast<std::uint64_t>(signedValue) <= max);
}

void LogReadError(std::string_view error)
{
    Log::Error(error);
}
} // namespace json_detail
} // namespace engine
