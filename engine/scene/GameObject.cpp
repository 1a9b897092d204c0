#include "engine/scene/GameObject.h"

#include "engine/world/World.h"

namespace engine
{
GameObject::GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent())
    {
        if (!t->GetGameObject()._activeSelf)
        {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active || _dead)
    {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    OnHierarchyActivityChanged(wasActive);
}

bool GameObject::IsPersistent() const
{
    const Transform* t = &_transform;
    while (t->Parent() != nullptr)
    {
        t = t->Parent();
    }
    return t->GetGameObject()._persistent;
}

void GameObject::OnHierarchyActivityChanged(bool wasActive)
{
    const bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive || _dormant || _dead)
    {
        return;
    }
    if (nowActive)
    {
        _world->ActivateComponents(*this);
    }
    else
    {
        _world->DeactivateComponents(*this);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _world->RegisterComponent(*raw);
    if (!_dormant && !_dead && ActiveInHierarchy())
    {
        raw->_awake = true;
        raw->Awake();
        if (raw->_enabled && !raw->_enableRaised && !raw->_dead && ActiveInHierarchy())
        {
            _world->EnableComponent(*raw);
        }
    }
    return raw;
}
} // namespace engine
