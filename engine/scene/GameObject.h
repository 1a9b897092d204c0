#pragma once
// A named, tagged node of a scene with a Transform and components. The world owns every GameObject;
// an object owns its components. Store Ref<GameObject> / Ref<T>, never raw pointers.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class GameObject final : public Object
{
  public:
    GameObject(SceneHost& host, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Deactivation raises OnDisable on the enabled components below (their own flags stay), stops their
    // updates and ends their routines; activation wakes components that never woke and raises OnEnable.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    // The world behind the host, for code that includes it.
    [[nodiscard]] World& GetWorld() const { return _host->AsWorld(); }
    [[nodiscard]] SceneHost& Host() const { return *_host; }

    // True once Destroy was called; the object stays fully usable until the world's next destroy flush.
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }
    [[nodiscard]] bool IsPersistent() const;
    [[nodiscard]] int SceneHandle() const { return _sceneHandle; }

    // components
    // Adds a component. On an awake, active object it wakes (and enables) at once; on an object still being
    // built (inside a template or scene builder) it wakes with the object.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const;
    // Self first, then each parent up the chain.
    template <class T> [[nodiscard]] T* GetComponentInParent() const;
    // Self first, then the descendants depth-first in hierarchy order.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  private:
    friend class Transform;
    friend class World;
    friend class Component;

    Component* AttachComponent(std::unique_ptr<Component> component);
    void OnHierarchyActivityChanged(bool wasActive);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    SceneHost* _host = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _dead = false;
    // Inside the world's destroy of its subtree: callbacks are running, the object goes when they end.
    bool _tearingDown = false;
    // Still being built inside a template or scene builder: no lifecycle callbacks until the build ends.
    bool _dormant = false;
    bool _persistent = false;
    int _sceneHandle = 0;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->_callbacks = detail::ComponentCallbacks<T>();
    AttachComponent(std::move(component));
    return raw;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()))
        {
            if (!component->_destroyPending)
            {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : _components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyPending)
        {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent())
    {
        if (T* found = t->GetGameObject().GetComponent<T>())
        {
            return found;
        }
    }
    return nullptr;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !ActiveInHierarchy())
    {
        return;
    }
    for (const auto& component : _components)
    {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->_destroyPending)
        {
            out.push_back(typed);
            if (firstOnly)
            {
                return;
            }
        }
    }
    for (const Transform* child : _transform.Children())
    {
        child->GetGameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
        {
            return;
        }
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <class T> T* Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
} // namespace engine
