#pragma once
// The parameters of one analytics event: text keys to values, kept in insertion order. A value may be of any of
// the kinds below; the sender passes on 32-bit integers, floats, doubles and texts and skips the rest.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velmora
{
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t,
                                    float, double, std::string>;

class AnalyticsParameterMap
{
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameterMap() = default;
    AnalyticsParameterMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
        {
            Set(entry.first, entry.second);
        }
    }

    // A key already present keeps its place and takes the new value.
    void Set(std::string_view key, AnalyticsValue value)
    {
        for (Entry& entry : _entries)
        {
            if (entry.first == key)
            {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.emplace_back(std::string(key), std::move(value));
    }

    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};
} // namespace Velmora
