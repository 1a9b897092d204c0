#pragma once
// Reading records from JSON: the document reader over a parsed value, and the one-pass reader that reads a text
// straight into a record. Use the API in Json.h.
//
// The one-pass reader takes only what it reads exactly as the document reader does: JSON whitespace anywhere,
// strings of printable ASCII without escapes, whole numbers of up to 18 digits, null, true and false, and each
// member once under its exact key. It gives up on everything else (any other key, a duplicate, a fraction or an
// exponent, an escape, a byte order mark, a floating-point field, a value the rules refuse, malformed text), and
// the document reader then reads the text from the start. The keys of one record must differ by more than
// letter case.

#include "engine/storage/JsonBase.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json_detail
{
inline constexpr std::string_view NotJsonError = "JSON read error: the text is not valid JSON.";

// State of one read: the first mismatch stops it and is reported once.
struct ReadState
{
    bool failed = false;
    std::string error;
};

// Records a wrong value type for the given key (empty for the whole text).
void Mismatch(ReadState& state, std::string_view key, const Json& found, std::string_view expected);
bool IntegerFits(const Json& value, std::int64_t min, std::uint64_t max);
void LogReadError(std::string_view error);

// A whole number clamped into the range of T.
template <class T> T SaturateInteger(std::int64_t value)
{
    if (value < 0)
    {
        return static_cast<std::int64_t>(std::numeric_limits<T>::min()) > value ? std::numeric_limits<T>::min()
                                                                                : static_cast<T>(value);
    }
    return static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())
               ? std::numeric_limits<T>::max()
               : static_cast<T>(value);
}

template <class T> T SaturateInteger(const Json& value)
{
    if (value.is_number_unsigned())
    {
        const auto raw = value.get<std::uint64_t>();
        return raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                               : static_cast<T>(raw);
    }
    return SaturateInteger<T>(value.get<std::int64_t>());
}

// A fraction toward zero, clamped into the range of T.
template <class T> T SaturateFraction(double value)
{
    if (std::isnan(value))
    {
        return T{};
    }
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
    {
        return std::numeric_limits<T>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
    {
        return std::numeric_limits<T>::min();
    }
    return static_cast<T>(value);
}

template <class T>
void ReadValue(const Json& in, T& value, const JsonReadRules& rules, ReadState& state, std::string_view key);

struct FieldReader
{
    const Json& object;
    const JsonReadRules& rules;
    ReadState& state;
    const FieldKeys& keys;
    std::size_t index = 0;

    template <class T> void operator()(std::string_view, T& value)
    {
        const std::string& key = keys.keys[index++];
        if (state.failed)
        {
            return;
        }
        if (const Json* found = FindJsonKey(object, key))
        {
            ReadValue(*found, value, rules, state, key);
        }
    }
};

// A JSON null leaves texts, lists and records at their defaults and empties optionals; numbers and booleans
// take null only under the saturating rules.
template <class T>
void ReadValue(const Json& in, T& value, const JsonReadRules& rules, ReadState& state, std::string_view key)
{
    if constexpr (IsOptional<T>::value)
    {
        if (in.is_null())
        {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        ReadValue(in, inner, rules, state, key);
        if (!state.failed)
        {
            value = std::move(inner);
        }
    }
    else if constexpr (IsSharedPtr<T>::value)
    {
        if (in.is_null())
        {
            value.reset();
            return;
        }
        auto inner = std::make_shared<typename T::element_type>();
        ReadValue(in, *inner, rules, state, key);
        if (!state.failed)
        {
            value = std::move(inner);
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (in.is_null() && rules.saturate)
        {
            return;
        }
        if (!in.is_boolean())
        {
            return Mismatch(state, key, in, "a boolean");
        }
        value = in.get<bool>();
    }
    else if constexpr (std::is_integral_v<T>)
    {
        if (in.is_null() && rules.saturate)
        {
            return;
        }
        if (in.is_number_float() && rules.saturate)
        {
            value = SaturateFraction<T>(in.get<double>());
            return;
        }
        if (!in.is_number_integer())
        {
            return Mismatch(state, key, in, "an integer");
        }
        if (rules.saturate)
        {
            value = SaturateInteger<T>(in);
            return;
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
        if (in.is_null() && rules.saturate)
        {
            return;
        }
        if (!in.is_number())
        {
            return Mismatch(state, key, in, "a number");
        }
        // Converting a number beyond the field's range would give infinity, which JSON cannot hold.
        const double number = in.get<double>();
        constexpr double Largest = static_cast<double>(std::numeric_limits<T>::max());
        if (std::abs(number) > Largest)
        {
            if (!rules.saturate)
            {
                return Mismatch(state, key, in, "a number in range");
            }
            value = static_cast<T>(number > 0 ? Largest : -Largest);
            return;
        }
        value = static_cast<T>(number);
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
            ReadValue(item, elements.emplace_back(), rules, state, key);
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
        FieldReader reader{in, rules, state, FieldKeysOf<T>(rules.naming)};
        value.Fields(reader);
    }
    else
    {
        static_assert(JsonRecord<T>, "This type cannot be read from JSON; give it a Fields() visitor.");
    }
}

class OnePassReader
{
  public:
    OnePassReader(std::string_view text, const JsonReadRules& rules)
        : _at(text.data()), _end(text.data() + text.size()), _rules(rules)
    {
    }

    // True when the whole text is one value of T (not null) and was read into `value`; false when the text is
    // left to the document reader, with `value` partly filled.
    template <class T> [[nodiscard]] bool Read(T& value)
    {
        SkipSpace();
        if (_at == _end || *_at == 'n' || !Value(value))
        {
            return false;
        }
        SkipSpace();
        return _at == _end;
    }

  private:
    // Finds the field of one key while Fields() visits them, and reads its value.
    struct FieldMatch
    {
        OnePassReader& reader;
        const FieldKeys& keys;
        std::string_view key;
        std::size_t index = 0;
        std::size_t found = 0;
        bool matched = false;
        bool read = false;

        template <class T> void operator()(std::string_view, T& value)
        {
            if (!matched && keys.keys[index] == key)
            {
                matched = true;
                found = index;
                read = reader.Value(value);
            }
            ++index;
        }
    };

    void SkipSpace()
    {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\n' || *_at == '\r'))
        {
            ++_at;
        }
    }

    bool Take(char c)
    {
        SkipSpace();
        if (_at == _end || *_at != c)
        {
            return false;
        }
        ++_at;
        return true;
    }

    bool TakeWord(std::string_view word)
    {
        SkipSpace();
        if (static_cast<std::size_t>(_end - _at) >= word.size() && std::string_view(_at, word.size()) == word)
        {
            _at += word.size();
            return true;
        }
        return false;
    }

    // A string of printable ASCII without escapes; its text without the quotes.
    bool PlainString(std::string_view& out)
    {
        if (!Take('"'))
        {
            return false;
        }
        const char* start = _at;
        while (_at != _end && *_at != '"')
        {
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte < 0x20 || byte >= 0x7F || byte == '\\')
            {
                return false;
            }
            ++_at;
        }
        if (_at == _end)
        {
            return false;
        }
        out = std::string_view(start, static_cast<std::size_t>(_at - start));
        ++_at;
        return true;
    }

    // A whole number as the document reader takes it (non-negative ones as unsigned, negative ones as signed).
    // Longer numbers than 18 digits, fractions and exponents are left to it.
    template <class T> bool Integer(T& out)
    {
        SkipSpace();
        const bool negative = _at != _end && *_at == '-';
        const char* digits = negative ? _at + 1 : _at;
        const char* stop = digits;
        while (stop != _end && *stop >= '0' && *stop <= '9')
        {
            ++stop;
        }
        const std::ptrdiff_t length = stop - digits;
        if (length == 0 || length > 18 || (length > 1 && *digits == '0') ||
            (stop != _end && (*stop == '.' || *stop == 'e' || *stop == 'E')))
        {
            return false;
        }
        std::int64_t value = 0;
        std::from_chars(digits, stop, value);
        if (negative)
        {
            value = -value;
        }
        const T saturated = SaturateInteger<T>(value);
        if (!_rules.saturate && static_cast<std::int64_t>(saturated) != value)
        {
            return false;
        }
        out = saturated;
        _at = stop;
        return true;
    }

    template <class T> bool Value(T& value)
    {
        if constexpr (IsOptional<T>::value)
        {
            if (TakeWord("null"))
            {
                value.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!Value(inner))
            {
                return false;
            }
            value = std::move(inner);
            return true;
        }
        else if constexpr (IsSharedPtr<T>::value)
        {
            if (TakeWord("null"))
            {
                value.reset();
                return true;
            }
            auto inner = std::make_shared<typename T::element_type>();
            if (!Value(*inner))
            {
                return false;
            }
            value = std::move(inner);
            return true;
        }
        else if constexpr (std::is_same_v<T, bool>)
        {
            if (TakeWord("null"))
            {
                return _rules.saturate;
            }
            if (TakeWord("true"))
            {
                value = true;
                return true;
            }
            if (TakeWord("false"))
            {
                value = false;
                return true;
            }
            return false;
        }
        else if constexpr (std::is_integral_v<T>)
        {
            if (TakeWord("null"))
            {
                return _rules.saturate;
            }
            return Integer(value);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (TakeWord("null"))
            {
                return true;
            }
            std::string_view text;
            if (!PlainString(text))
            {
                return false;
            }
            value.assign(text);
            return true;
        }
        else if constexpr (IsVector<T>::value)
        {
            if (TakeWord("null"))
            {
                return true;
            }
            if (!Take('['))
            {
                return false;
            }
            T elements;
            if (!Take(']'))
            {
                do
                {
                    if (!Value(elements.emplace_back()))
                    {
                        return false;
                    }
                } while (Take(','));
                if (!Take(']'))
                {
                    return false;
                }
            }
            value = std::move(elements);
            return true;
        }
        else if constexpr (JsonRecord<T>)
        {
            if (TakeWord("null"))
            {
                return true;
            }
            return Members(value);
        }
        else
        {
            // Floating-point fields are left to the document reader.
            return false;
        }
    }

    template <class T> bool Members(T& record)
    {
        if (!Take('{'))
        {
            return false;
        }
        if (Take('}'))
        {
            return true;
        }
        const FieldKeys& keys = FieldKeysOf<T>(_rules.naming);
        if (keys.keys.size() > 64)
        {
            return false;
        }
        std::uint64_t seen = 0;
        do
        {
            std::string_view key;
            if (!PlainString(key) || !Take(':'))
            {
                return false;
            }
            FieldMatch match{*this, keys, key};
            record.Fields(match);
            const std::uint64_t bit = std::uint64_t{1} << match.found;
            if (!match.matched || !match.read || (seen & bit) != 0)
            {
                return false;
            }
            seen |= bit;
        } while (Take(','));
        return Take('}');
    }

    const char* _at;
    const char* _end;
    const JsonReadRules& _rules;
};
} // namespace engine::json_detail
