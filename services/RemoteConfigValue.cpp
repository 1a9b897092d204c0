/*
 * Writes configuration defaults as text and reads a configuration text back as a number. Both
 * directions use the charconv functions, so the process locale changes neither.
 */
#include "services/RemoteConfigValue.h"

#include <charconv>
#include <type_traits>

namespace services
{
namespace
{
template <class T> std::string NumberText(T value)
{
    // The longest shortest-form double takes 24 characters and a 64-bit integer 20 with its sign,
    // so to_chars cannot run out of room here.
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}
} // namespace

std::string ConfigDefaultText(const ConfigDefault& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, bool>)
            {
                return held ? "true" : "false";
            }
            else if constexpr (std::is_same_v<Held, std::string>)
            {
                return held;
            }
            else
            {
                return NumberText(held);
            }
        },
        value);
}

double RemoteConfigValue::DoubleValue() const
{
    const char* begin = _text.data();
    const char* end = begin + _text.size();
    // from_chars accepts a leading minus but no plus, so "+5" reads as 5 only because of this
    // skip.
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    // A number with anything after it is refused: "12abc" stops at the 'a' and gives 0.
    if (result.ec != std::errc{} || result.ptr != end)
    {
        return 0.0;
    }
    return value;
}
} // namespace services
