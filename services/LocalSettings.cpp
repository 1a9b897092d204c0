/*
 * One named object is copied out of the settings text at construction, and typed reads are then
 * served from that copy. Each Read looks its key up through Find and assigns only when the JSON
 * kind fits, so the caller's variable must already hold its default. A wrong kind is reported
 * through WrongKind; an absent key passes silently.
 */
#include "services/LocalSettings.h"

#include "engine/core/Log.h"

#include <cmath>

namespace services
{
LocalSettingsSection::LocalSettingsSection(std::string_view settingsText, std::string_view section) : _section(section)
{
    if (settingsText.empty())
    {
        return;
    }
    const std::optional<engine::Json> settings = engine::ParseJson(settingsText);
    // Text that does not parse, or whose root is not an object, leaves the section empty, so each
    // Read keeps its default.
    if (!settings || !settings->is_object())
    {
        return;
    }
    if (const engine::Json* object = engine::FindJsonKey(*settings, section))
    {
        if (object->is_object())
        {
            // Copied because the parsed settings end with this constructor, while Find returns
            // pointers into the object later.
            _object = *object;
        }
        else
        {
            engine::Log::Warning("The setting '" + _section +
                                 "' is not an object; the local stand-in keeps its defaults.");
        }
    }
}

const engine::Json* LocalSettingsSection::Find(std::string_view key) const
{
    return _object ? engine::FindJsonKey(*_object, key) : nullptr;
}

void LocalSettingsSection::WrongKind(std::string_view key, std::string_view expected) const
{
    engine::Log::Warning("The setting '" + _section + "." + std::string(key) + "' should be " + std::string(expected) +
                         "; its default is kept.");
}

void LocalSettingsSection::Read(std::string_view key, bool& value) const
{
    if (const engine::Json* found = Find(key))
    {
        if (found->is_boolean())
        {
            value = found->get<bool>();
        }
        else
        {
            WrongKind(key, "true or false");
        }
    }
}

void LocalSettingsSection::Read(std::string_view key, int& value) const
{
    if (const engine::Json* found = Find(key))
    {
        // The JSON kind decides, not the numeric value: 3 is accepted, 3.0 is refused.
        if (found->is_number_integer())
        {
            value = found->get<int>();
        }
        else
        {
            WrongKind(key, "a whole number");
        }
    }
}

void LocalSettingsSection::Read(std::string_view key, float& value) const
{
    if (const engine::Json* found = Find(key))
    {
        if (found->is_number() && std::isfinite(found->get<double>()))
        {
            value = found->get<float>();
        }
        else
        {
            WrongKind(key, "a number");
        }
    }
}

void LocalSettingsSection::Read(std::string_view key, std::string& value) const
{
    if (const engine::Json* found = Find(key))
    {
        if (found->is_string())
        {
            value = found->get<std::string>();
        }
        else
        {
            WrongKind(key, "a text");
        }
    }
}

void LocalSettingsSection::Read(std::string_view key, std::optional<double>& value) const
{
    if (const engine::Json* found = Find(key))
    {
        // Null is a value here, unlike an absent key: with a default of 0.5, null leaves no
        // number, while an absent key or a text keeps 0.5.
        if (found->is_null())
        {
            value.reset();
        }
        else if (found->is_number() && std::isfinite(found->get<double>()))
        {
            value = found->get<double>();
        }
        else
        {
            WrongKind(key, "a number or null");
        }
    }
}
} // namespace services
