#pragma once
// One pool of copies of an object template, owned by PoolManager. Parked copies are inactive children of the
// pool's holder; the most recently parked one is handed out first, and an empty pool copies the template anew.

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/foundation/AutoReturnHandler.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora
{
// The type-independent face of a pool, so pools of different component types share one table.
class PoolBase
{
  public:
    virtual ~PoolBase() = default;
};

template <class T> class Pool final : public PoolBase
{
  public:
    // maxSize is kept for the callers' records; the pool grows on demand and keeps whatever comes back.
    Pool(engine::Template<T> original, int initialSize, int maxSize, engine::Ref<engine::Transform> parent = {});

    // An active object under parent (or the holder when parent is unset or gone), keeping its local placement.
    // A delay above 0 gives it back by itself after that many seconds.
    T* Get(engine::Ref<engine::Transform> parent = {}, float autoReturnDelay = -1.0f);
    // Cancels a pending delayed return, deactivates the object and parks it under the holder.
    void Return(T* obj);

    [[nodiscard]] std::size_t AvailableCount() const { return availableObjects.size(); }
    [[nodiscard]] int MaxSize() const { return _maxSize; }
    [[nodiscard]] engine::Transform* DefaultParent() const { return defaultParent.Get(); }

  private:
    T* MakeCopy();

    engine::Template<T> _template;
    std::vector<engine::Ref<T>> availableObjects;
    engine::Ref<engine::Transform> defaultParent;
    int _maxSize = 100;
    bool _reportedNoTemplate = false;
    // Delayed returns check this before touching the pool, which may be gone with its manager by then.
    std::shared_ptr<Pool*> _self = std::make_shared<Pool*>(this);
};

template <class T>
Pool<T>::Pool(engine::Template<T> original, int initialSize, int maxSize, engine::Ref<engine::Transform> parent)
    : _template(std::move(original)), defaultParent(parent), _maxSize(maxSize)
{
    for (int i = 0; i < initialSize; ++i)
    {
        T* copy = MakeCopy();
        if (copy == nullptr)
        {
            break;
        }
        copy->GetGameObject().SetActive(false);
        availableObjects.emplace_back(copy);
    }
}

template <class T> T* Pool<T>::MakeCopy()
{
    engine::World* world = engine::World::Current();
    if (world == nullptr)
    {
        return nullptr;
    }
    if (!_template)
    {
        // Said once per pool: a pool without a template hands out nothing for the rest of the run.
        if (!_reportedNoTemplate)
        {
            _reportedNoTemplate = true;
            const engine::Transform* holder = defaultParent.Get();
            const std::string name = holder != nullptr ? holder->GetGameObject().Name() : std::string("(no holder)");
            engine::Log::Error("[Pool] The pool '" + name + "' has no template: it hands out nothing.");
        }
        return nullptr;
    }
    return world->Instantiate(_template, defaultParent.Get(), false);
}

template <class T> T* Pool<T>::Get(engine::Ref<engine::Transform> parent, float autoReturnDelay)
{
    T* obj = nullptr;
    // A parked copy can only be gone when its holder went with it; such entries are skipped.
    while (obj == nullptr && !availableObjects.empty())
    {
        obj = availableObjects.back().Get();
        availableObjects.pop_back();
    }
    if (obj == nullptr)
    {
        obj = MakeCopy();
        if (obj == nullptr)
        {
            return nullptr;
        }
    }
    engine::GameObject& object = obj->GetGameObject();
    object.SetActive(true);
    engine::Transform* target = parent ? parent.Get() : defaultParent.Get();
    object.GetTransform().SetParent(target, false);
    if (autoReturnDelay > 0.0f)
    {
        auto* handler = object.template GetComponent<AutoReturnHandler>();
        if (handler == nullptr)
        {
            handler = object.template AddComponent<AutoReturnHandler>();
        }
        const std::weak_ptr<Pool*> pool = _self;
        const engine::Ref<T> self(obj);
        handler->StartAutoReturn(autoReturnDelay, [pool, self] {
            if (const auto alive = pool.lock())
            {
                (*alive)->Return(self.Get());
            }
        });
    }
    return obj;
}

template <class T> void Pool<T>::Return(T* obj)
{
    if (obj == nullptr)
    {
        return;
    }
    engine::GameObject& object = obj->GetGameObject();
    if (auto* handler = object.template GetComponent<AutoReturnHandler>())
    {
        handler->StopAutoReturn();
    }
    object.SetActive(false);
    object.GetTransform().SetParent(defaultParent.Get(), false);
    availableObjects.emplace_back(obj);
}
} // namespace Velmora
