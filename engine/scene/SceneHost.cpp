/*
 * Finds the current host by downcasting the current run, and keeps services as key and pointer
 * pairs searched linearly by key address.
 */
#include "engine/scene/SceneHost.h"

#include <algorithm>

namespace engine
{
SceneHost* SceneHost::Current()
{
    return dynamic_cast<SceneHost*>(RunContext::Current());
}

void* SceneHost::FindService(const void* key) const
{
    for (const auto& [serviceKey, service] : _services)
    {
        if (serviceKey == key)
        {
            return service;
        }
    }
    return nullptr;
}

void SceneHost::SetService(const void* key, void* service)
{
    const auto it = std::find_if(_services.begin(), _services.end(), [key](const auto& s) { return s.first == key; });
    if (it != _services.end())
    {
        // Providing a type again replaces its pointer, so a key has one entry.
        it->second = service;
    }
    else
    {
        _services.emplace_back(key, service);
    }
}
} // namespace engine
