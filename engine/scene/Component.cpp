/*
 * Forwards a component's lookups and routine calls to its GameObject and that object's SceneHost,
 * and turns changes of the enabled flag into host calls. The object pointer is null until
 * GameObject::AttachComponent sets it, so a component's constructor cannot rely on these methods.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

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

SceneHost& Component::Host() const
{
    return _gameObject->Host();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled || _dead)
    {
        return;
    }
    _enabled = enabled;
    SceneHost& host = Host();
    if (enabled)
    {
        // On an unawakened component, or an object that is inactive or still being built, only the
        // flag changes. AttachComponent reads that flag after Awake to decide whether to enable.
        if (_awake && !_enableRaised && !_gameObject->_dormant && _gameObject->ActiveInHierarchy())
        {
            host.EnableComponent(*this);
        }
    }
    else if (_enableRaised)
    {
        host.DisableComponent(*this);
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
    return Host().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const CoroutineHandle& handle)
{
    Host().Routines().Stop(handle);
}

void Component::StopAllCoroutines()
{
    Host().Routines().StopAllOf(*this);
}
} // namespace engine
