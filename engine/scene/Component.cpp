#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace engine
{
Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

World& Component::GetWorld() const
{
    return _gameObject->GetWorld();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled || _dead)
    {
        return;
    }
    _enabled = enabled;
    World& world = GetWorld();
    if (enabled)
    {
        if (_awake && !_enableRaised && !_gameObject->_dormant && _gameObject->ActiveInHierarchy())
        {
            world.EnableComponent(*this);
        }
    }
    else if (_enableRaised)
    {
        world.DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _awake && _gameObject->ActiveInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Routine routine)
{
    if (_dead || !_gameObject->ActiveInHierarchy())
    {
        Log::Warning("Coroutine couldn't be started because the game object '" + _gameObject->Name() +
                     "' is inactive!");
        return {};
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineHandle& handle)
{
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllCoroutines()
{
    GetWorld().Routines().StopAllOf(*this);
}
} // namespace engine
