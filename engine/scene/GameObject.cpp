/*
 * Works out whether an object is active together with all its ancestors, tells the host when that
 * changes, and attaches new components. The combined state is not cached: SetActive samples it
 * before flipping the object's own flag, and OnHierarchyActivityChanged compares it with the state
 * afterwards.
 */
#include "engine/scene/GameObject.h"

namespace engine
{
GameObject::GameObject(SceneHost& host, std::string name) : _host(&host), _name(std::move(name)), _transform(*this) {}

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
    // Activating a child under an inactive parent gives false before and after, so the host is not
    // called.
    if (wasActive == nowActive || _dormant || _dead)
    {
        return;
    }
    if (nowActive)
    {
        _host->ActivateComponents(*this);
    }
    else
    {
        _host->DeactivateComponents(*this);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // Component's accessors dereference this pointer, so it is set before the host or Awake sees
    // the component.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _host->RegisterComponent(*raw);
    if (!_dormant && !_dead && ActiveInHierarchy())
    {
        raw->_awake = true;
        raw->Awake();
        // Awake may have disabled the component, deactivated the object or already caused the
        // enable, so each condition is tested again here.
        if (raw->_enabled && !raw->_enableRaised && !raw->_dead && ActiveInHierarchy())
        {
            _host->EnableComponent(*raw);
        }
    }
    return raw;
}
} // namespace engine
