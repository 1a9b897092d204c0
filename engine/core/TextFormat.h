#pragma once
// Culture-invariant number printing and composite formats: "{0} / {1}", "{0:F}" (two decimals), "{0:F1}",
// "{0:00}" (at least two digits), "{0:D3}", "{{" and "}}" for literal braces. Numbers always use "." and no
// group separators. A broken format logs a warning and comes back unchanged.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{
// One argument of a composite format; converts implicitly from numbers, bools and text.
class FormatArgument
{
  public:
    enum class Kind : std::uint8_t
    {
        Integer,
        Float,
        Double,
        Boolean,
        Text,
    };

    FormatArgument(int value) : _kind(Kind::Integer), _integer(value) {}
    FormatArgument(long value) : _kind(Kind::Integer), _integer(value) {}
    FormatArgument(long long value) : _kind(Kind::Integer), _integer(value) {}
    FormatArgument(unsigned value) : _kind(Kind::Integer), _integer(value) {}
    FormatArgument(float value) : _kind(Kind::Float), _double(value) {}
    FormatArgument(double value) : _kind(Kind::Double), _double(value) {}
    FormatArgument(bool value) : _kind(Kind::Boolean), _integer(value ? 1 : 0) {}
    FormatArgument(const char* value) : _kind(Kind::Text), _text(value != nullptr ? value : "") {}
    FormatArgument(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArgument(const std::string& value) : _kind(Kind::Text), _text(value) {}

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] std::int64_t Integer() const { return _integer; }
    [[nodiscard]] double Number() const { return _kind == Kind::Integer ? static_cast<double>(_integer) : _double; }
    [[nodiscard]] std::string_view Text() const { return _text; }

  private:
    Kind _kind;
    std::int64_t _integer = 0;
    double _double = 0.0;
    std::string_view _text;
};

class TextFormat
{
  public:
    // Replaces each "{index}" or "{index:spec}" by the argument printed with that spec.
    [[nodiscard]] static std::string Format(std::string_view format, std::initializer_list<FormatArgument> arguments);
    template <class... Args> [[nodiscard]] static std::string Format(std::string_view format, const Args&... args)
    {
        return Format(format, {FormatArgument(args)...});
    }

    // The argument as "{0}" prints it: integers in decimal; floats and doubles in their shortest form that reads
    // back to the same value ("37.5", "1", "0.1"), with an exponent ("1E+15", "1E-05") from 1e15 up and below 1e-4.
    [[nodiscard]] static std::string ToString(const FormatArgument& value);
    // Fixed-point with the given number of decimals; an exact halfway value rounds away from zero.
    [[nodiscard]] static std::string Fixed(double value, int decimals);
    // Every occurrence of `from` replaced by `to`.
    [[nodiscard]] static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

  private:
    // Appends the argument formatted by spec; false when the spec does not apply to it.
    static bool Append(std::string& out, const FormatArgument& value, std::string_view spec);
};
} // namespace engine
