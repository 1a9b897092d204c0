#pragma once
// Base of every behaviour attached to a GameObject. The object owns its components; the world calls the
// lifecycle hooks below in the order documented in World.h.

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <type_traits>

namespace engine
{
class Collider;
class GameObject;
class SceneHost;
class Transform;
class World;

class Component : public Object
{
  public:
    Component() = default;
    ~Component() override = default;

    [[nodiscard]] GameObject& GetGameObject() const { return *_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    // The world the object lives in, for code that includes it; the engine below the world uses Host().
    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] SceneHost& Host() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    // Disabling stops the per-frame callbacks and raises OnDisable; the component's routines run on.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsAwake() const { return _awake; }
    [[nodiscard]] bool HasStarted() const { return _started; }

    // Convenience lookups on the owning object.
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] T* GetComponentInParent() const;
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

    // routines
    CoroutineHandle StartCoroutine(Routine routine);
    // Stopping a handle that already ended, or an unset one, does nothing.
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // lifecycle
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // physics contacts (see engine/physics)
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

  private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _destroyPending = false;
    bool _dead = false;
    bool _startQueued = false;
    // OnEnable ran and OnDisable has not yet: keeps enable/disable strictly paired.
    bool _enableRaised = false;
    int _routineCount = 0;
    // Which of the per-frame callbacks the concrete class overrides (see ComponentCallbacks).
    std::uint8_t _callbacks = 0xFF;
};

namespace detail
{
enum ComponentCallback : std::uint8_t
{
    CallsUpdate = 1,
    CallsLateUpdate = 2,
    CallsFixedUpdate = 4,
};

// A class whose Update (or LateUpdate, FixedUpdate) is still Component's own never needs that call, so the world
// keeps it off that callback's list. When the member can't be named from here (not public), assume an override.
template <class T> constexpr std::uint8_t ComponentCallbacks()
{
    std::uint8_t mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    {
        mask |= CallsUpdate;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    {
        mask |= CallsLateUpdate;
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    {
        mask |= CallsFixedUpdate;
    }
    return mask;
}
} // namespace detail
} // namespace engine
