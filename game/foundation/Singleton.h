#pragma once
// Base of the game's single-instance managers: the first component of T to wake becomes T's instance, a later
// one reports itself as a duplicate and removes its whole object. The registration lives for one run.

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/foundation/TypeName.h"

#include <string>

namespace Velmora
{
template <class T> class Singleton : public engine::Component
{
  public:
    // The registered component, or nullptr before it woke and after it was destroyed.
    [[nodiscard]] static T* Instance() { return _instance->Get(); }
    // True while a registered instance exists and its object is alive.
    [[nodiscard]] static bool InstanceExists() { return _instance->IsAlive(); }
    // Hands out the stored reference (even one whose object is gone) and answers InstanceExists.
    [[nodiscard]] static bool TryGetInstance(engine::Ref<T>& result)
    {
        result = *_instance;
        return InstanceExists();
    }

  protected:
    // A subclass that overrides these calls the base version itself.
    void Awake() override
    {
        if (InstanceExists())
        {
            engine::Log::Warning("Trying to create a second instance of " + std::string(TypeName<T>()));
            engine::Destroy(&GetGameObject());
            return;
        }
        *_instance = static_cast<T*>(this);
    }

    void OnDestroy() override
    {
        if (_instance->Get() == static_cast<T*>(this))
        {
            _instance->Reset();
        }
    }

  private:
    static inline engine::RunLocal<engine::Ref<T>> _instance;
};
} // namespace Velmora
