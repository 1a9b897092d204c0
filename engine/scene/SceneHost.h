#pragma once
// What the object model and the subsystems need from the world they live in, and nothing more: time, the routine
// scheduler, deferred destroy, lookups by type, the subsystems themselves as services, and the lifecycle hooks
// objects call as they change. The world implements it; code below the world reaches it through Current() or
// Component::Host() and never includes the world.

#include "engine/core/RunContext.h"

#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine
{
class Component;
class GameObject;
class RoutineScheduler;
class TransformObserver;
class World;

class SceneHost : public RunContext
{
  public:
    // The current run as a scene host; null when no run is current or the current one hosts no scenes.
    [[nodiscard]] static SceneHost* Current();

    // The world behind this host, for code above the engine that includes it.
    [[nodiscard]] virtual World& AsWorld() = 0;

    // time
    [[nodiscard]] virtual float DeltaTime() const = 0;
    [[nodiscard]] virtual float UnscaledDeltaTime() const = 0;
    [[nodiscard]] virtual std::int64_t GameTimeUs() const = 0;
    [[nodiscard]] virtual std::int64_t RealTimeUs() const = 0;
    [[nodiscard]] virtual std::uint64_t FrameCount() const = 0;

    // screen (pixels)
    [[nodiscard]] virtual int ScreenWidth() const = 0;
    [[nodiscard]] virtual int ScreenHeight() const = 0;

    // objects
    [[nodiscard]] virtual RoutineScheduler& Routines() = 0;
    virtual void Destroy(GameObject* object) = 0;
    virtual void Destroy(Component* component) = 0;
    // First component of type T on an object active in hierarchy, in object creation order. Objects of the scene
    // being loaded count from the start of the load, so an Awake finds one that has not woken yet.
    template <class T> [[nodiscard]] T* FindFirstObjectByType() const;
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsByType() const;

    // Where watched transforms report their changes (see Transform::AddWatch); null for none.
    [[nodiscard]] TransformObserver* GetTransformObserver() const { return _transformObserver; }

    // services: the subsystems the host owns, by type (null when it has none of that type)
    template <class T> [[nodiscard]] T* Service() const { return static_cast<T*>(FindService(&ServiceKey<T>::key)); }

  protected:
    // A component of a type asked for, with its address as that type.
    struct TypeMatch
    {
        Component* component;
        void* typed;
    };
    using TypeCast = void* (*)(Component&);

    template <class T> void ProvideService(T* service) { SetService(&ServiceKey<T>::key, service); }
    void SetTransformObserver(TransformObserver* observer) { _transformObserver = observer; }

    // The components of a type in object creation order, dead or inactive ones included; cast gives a component
    // as that type (or null when it is not of it).
    [[nodiscard]] virtual const std::vector<TypeMatch>& MatchesOf(std::type_index type, TypeCast cast) const = 0;
    [[nodiscard]] virtual bool IsFindable(const Component& component) const = 0;

    // lifecycle hooks, called by objects as they change (see World.h for the order they keep)
    virtual void RegisterComponent(Component& component) = 0;
    virtual void EnableComponent(Component& component) = 0;
    virtual void DisableComponent(Component& component) = 0;
    virtual void ActivateComponents(GameObject& object) = 0;
    virtual void DeactivateComponents(GameObject& object) = 0;

  private:
    friend class Component;
    friend class GameObject;

    template <class T> struct ServiceKey
    {
        static constexpr char key = 0;
    };
    [[nodiscard]] void* FindService(const void* key) const;
    void SetService(const void* key, void* service);

    std::vector<std::pair<const void*, void*>> _services;
    TransformObserver* _transformObserver = nullptr;
};

template <class T> T* SceneHost::FindFirstObjectByType() const
{
    const TypeCast cast = [](Component& component) { return static_cast<void*>(dynamic_cast<T*>(&component)); };
    for (const TypeMatch& match : MatchesOf(std::type_index(typeid(T)), cast))
    {
        if (IsFindable(*match.component))
        {
            return static_cast<T*>(match.typed);
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneHost::FindObjectsByType() const
{
    const TypeCast cast = [](Component& component) { return static_cast<void*>(dynamic_cast<T*>(&component)); };
    std::vector<T*> found;
    for (const TypeMatch& match : MatchesOf(std::type_index(typeid(T)), cast))
    {
        if (IsFindable(*match.component))
        {
            found.push_back(static_cast<T*>(match.typed));
        }
    }
    return found;
}
} // namespace engine
