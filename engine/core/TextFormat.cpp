/*
 * Turns numbers and text into strings and fills "{index:spec}" items in composite formats. Format
 * scans the string once, reads each item and hands its argument to Append, which picks shortest,
 * fixed-point or zero-padded output from the spec. Digits come from to_chars and to_string on
 * integers, so the locale's decimal point plays no part. An item that cannot be read or applied
 * discards the partial output, and the caller gets the format string back.
 */
#include "engine/core/TextFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine
{
namespace
{
// Shortest round-trip digits and decimal exponent of a finite, non-zero value: value = 0.d1d2d3… × 10^exponent.
struct Digits
{
    std::string digits;
    int exponent = 0;
};

// Reads the digits and exponent out of to_chars' scientific text. 37.5 prints as "3.75e+01",
// giving digits "375" and exponent 2, one more than printed because the point moves in front of
// the first digit.
template <class T> Digits ShortestDigits(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "d.ddde±xx"
    const std::size_t e = text.find('e');
    Digits d;
    for (std::size_t i = 0; i < e; ++i)
    {
        if (text[i] >= '0' && text[i] <= '9')
        {
            d.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    d.exponent = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
    {
        d.digits.pop_back();
    }
    return d;
}

// T decides how many digits are needed to read the value back, so a float and a double of equal
// value can print differently.
template <class T> std::string ShortestString(T value)
{
    if (std::isnan(value))
    {
        return "NaN";
    }
    if (std::isinf(value))
    {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Zero has no leading digit for ShortestDigits to work with, and it compares equal to -0, so
    // the sign has to come from signbit.
    if (value == 0)
    {
        return std::signbit(value) ? "-0" : "0";
    }
    std::string out = value < 0 ? "-" : "";
    const Digits d = ShortestDigits(std::fabs(value));
    const int scientificAt = 15;
    // d.exponent is one above the scientific exponent. 1e14 has 15 and prints in full, while 1e15
    // has 16 and becomes "1E+15"; 0.0001 has -3 and stays plain, while 0.00001 has -4 and becomes
    // "1E-05".
    if (d.exponent > scientificAt || d.exponent < -3)
    {
        out += d.digits.front();
        if (d.digits.size() > 1)
        {
            out += '.';
            out.append(d.digits, 1);
        }
        const int exponent = d.exponent - 1;
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
        {
            out += '0';
        }
        out += std::to_string(magnitude);
        return out;
    }
    if (d.exponent <= 0)
    {
        out += "0.";
        // Zeros between the point and the first digit: 0.05 has digits "5" and exponent -1, so one
        // zero is added.
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
        return out;
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= whole)
    {
        out += d.digits;
        // Fills up to the decimal point: 1200 has digits "12" and exponent 4, so two zeros follow.
        out.append(whole - d.digits.size(), '0');
        return out;
    }
    out.append(d.digits, 0, whole);
    out += '.';
    out.append(d.digits, whole);
    return out;
}

// Rounds with to_chars first, then looks at the exact binary value and redoes the rounding by hand
// if it is a tie.
std::string FixedString(double value, int decimals)
{
    if (!std::isfinite(value))
    {
        return ShortestString(value);
    }
    // The cap also bounds the buffer below: a double has at most 309 digits before the point,
    // which with sign, point and 30 decimals stays under 400.
    decimals = decimals < 0 ? 0 : (decimals > 30 ? 30 : decimals);
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // to_chars breaks exact ties to even; ours go away from zero. A tie is a value whose exact binary expansion
    // ends in a 5 right after the last kept decimal (0.125 at two decimals; 2.675 is really 2.67499999…).
    static thread_local char exact[1500];
    // A double needs at most 1074 decimals to be written exactly, so 1100 show the whole value and
    // the text still fits in the array. Being thread_local, the array stays off the stack and is
    // not shared between threads.
    result = std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, 1100);
    const std::string_view expansion(exact, static_cast<std::size_t>(result.ptr - exact));
    const std::size_t point = expansion.find('.');
    // Position of the first dropped digit. For 0.125 at two decimals the point is at 1, so this is
    // 4, the "5".
    const std::size_t tieDigit = point + 1 + static_cast<std::size_t>(decimals);
    const bool tie = result.ec == std::errc() && point != std::string_view::npos && tieDigit < expansion.size() &&
                     expansion[tieDigit] == '5' &&
                     expansion.find_first_not_of('0', tieDigit + 1) == std::string_view::npos;
    if (tie)
    {
        // Without decimals the cut falls before the point, so that 2.5 leaves "2" and not "2.".
        std::string rounded(expansion.substr(0, decimals > 0 ? tieDigit : point));
        // Add one unit in the last place, carrying leftwards.
        int i = static_cast<int>(rounded.size()) - 1;
        for (; i >= 0; --i)
        {
            char& c = rounded[static_cast<std::size_t>(i)];
            if (c == '.' || c == '-')
            {
                continue;
            }
            if (c == '9')
            {
                c = '0';
                continue;
            }
            ++c;
            break;
        }
        // The carry ran out of digits, so a new leading 1 goes in after any minus: 9.5 at no
        // decimals goes from "9" to "0" to "10", and -9.5 becomes "-10".
        if (i < 0)
        {
            rounded.insert(rounded.front() == '-' ? 1 : 0, 1, '1');
        }
        text = rounded;
    }
    // A small negative value can round to nothing but zeros: -0.001 at two decimals is "-0.00" and
    // loses its sign here.
    if (text == "-0" || (text.starts_with("-0.") && text.find_first_not_of("0.", 1) == std::string::npos))
    {
        text.erase(0, 1); // no negative zero in fixed notation
    }
    return text;
}

// The width counts digits only, since the sign is added after padding: -5 at width 3 gives "-005".
std::string PadInteger(std::int64_t value, std::size_t width)
{
    // Negating the lowest int64 directly would overflow. Adding 1 first keeps the negation in
    // range, and the unsigned 1 puts it back.
    std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<unsigned long long>(value));
    if (digits.size() < width)
    {
        digits.insert(0, width - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

bool ParseCount(std::string_view text, int& count)
{
    if (text.empty())
    {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be the number, so "2x" is refused. count may have been written even when
    // the result is false.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && count >= 0 && count <= 99;
}
} // namespace

std::string TextFormat::ToString(const FormatArgument& value)
{
    switch (value.GetKind())
    {
    case FormatArgument::Kind::Integer:
        return std::to_string(value.Integer());
    case FormatArgument::Kind::Float:
        // The float was stored as a double; without the cast back, 0.1f would print as
        // 0.10000000149011612.
        return ShortestString(static_cast<float>(value.Number()));
    case FormatArgument::Kind::Double:
        return ShortestString(value.Number());
    case FormatArgument::Kind::Boolean:
        return value.Integer() != 0 ? "True" : "False";
    case FormatArgument::Kind::Text:
        return std::string(value.Text());
    }
    return {};
}

std::string TextFormat::Fixed(double value, int decimals)
{
    return FixedString(value, decimals);
}

std::string TextFormat::Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty pattern matches everywhere without moving start forward, so the loop would not end.
    if (from.empty())
    {
        return std::string(text);
    }
    std::string out;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start))
    {
        out.append(text, start, found - start);
        out.append(to);
        // The search goes on behind the match in the source text, so inserted text is not searched
        // again. Replacing "aa" by "b" in "aaa" gives "ba".
        start = found + from.size();
    }
    out.append(text, start);
    return out;
}

bool TextFormat::Append(std::string& out, const FormatArgument& value, std::string_view spec)
{
    if (spec.empty())
    {
        out += ToString(value);
        return true;
    }
    const bool numeric =
        value.GetKind() != FormatArgument::Kind::Text && value.GetKind() != FormatArgument::Kind::Boolean;
    // Text and booleans can only be printed without a spec.
    if (!numeric)
    {
        return false;
    }
    const char kind = spec.front();
    int count = 0;
    if (kind == 'F' || kind == 'f')
    {
        if (spec.size() == 1)
        {
            count = 2;
        }
        else if (!ParseCount(spec.substr(1), count))
        {
            return false;
        }
        // Integers are accepted too, converted to double by Number(). FixedString limits the
        // count, so "F50" prints 30 decimals.
        out += FixedString(value.Number(), count);
        return true;
    }
    if (kind == 'D' || kind == 'd')
    {
        // A bare "D" leaves count at 0, which means no padding. Floats and doubles are refused
        // even when they hold a whole number.
        if (value.GetKind() != FormatArgument::Kind::Integer || (spec.size() > 1 && !ParseCount(spec.substr(1), count)))
        {
            return false;
        }
        out += PadInteger(value.Integer(), static_cast<std::size_t>(count));
        return true;
    }
    if (spec.find_first_not_of('0') == std::string_view::npos)
    {
        // "0", "00", …: at least that many digits; a fraction rounds to the nearest whole, halves away from zero.
        if (value.GetKind() == FormatArgument::Kind::Integer)
        {
            // The length of the spec is the width, so 7 with "00" gives "07".
            out += PadInteger(value.Integer(), spec.size());
            return true;
        }
        // Rounding goes through the fixed-point text to get halves away from zero: 2.5 with "00"
        // becomes "3", then "03".
        const std::string whole = FixedString(value.Number(), 0);
        std::int64_t integer = 0;
        std::from_chars(whole.data(), whole.data() + whole.size(), integer);
        out += PadInteger(integer, spec.size());
        return true;
    }
    return false;
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    // An initializer_list has no subscript, so the arguments are copied to reach them by index.
    // Text arguments remain views of the caller's strings.
    const std::vector<FormatArgument> args(arguments);
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    auto refuse = [&](std::string_view why) {
        Log::Warning("Bad text format \"" + std::string(format) + "\": " + std::string(why) + ".");
        return std::string(format);
    };
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c == '}')
        {
            if (i + 1 < format.size() && format[i + 1] == '}')
            {
                out += '}';
                ++i;
                continue;
            }
            return refuse("unmatched '}'");
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the item, so a spec cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
        {
            return refuse("unclosed '{'");
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        const std::string_view indexText = item.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        std::size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // from_chars skips no spaces and takes no minus for an unsigned index, so "{ 0}", "{0 }"
        // and "{-1}" all end here.
        if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size())
        {
            return refuse("bad argument index");
        }
        if (index >= args.size())
        {
            return refuse("argument " + std::to_string(index) + " is missing");
        }
        if (!Append(out, args[index], spec))
        {
            return refuse("format '" + std::string(spec) + "' does not fit argument " + std::to_string(index));
        }
        // Lands on the closing brace; the loop's increment then moves past it, so it is not taken
        // for an unmatched one.
        i = close;
    }
    return out;
}
} // namespace engine
