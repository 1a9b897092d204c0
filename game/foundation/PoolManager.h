#pragma once
// The persistent keeper of the game's object pools: makes the three pools when it wakes and hands objects out and
// takes them back by key. Lives on the launch scene's manager object, across scene changes.

#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/foundation/AutoReturnHandler.h"
#include "game/foundation/Pool.h"
#include "game/foundation/Singleton.h"
#include "game/grid/CollectableResource.h"

#include <map>
#include <memory>
#include <string>

namespace Velmora
{
// The component of a "DroppedResource" piece.
using DroppedResourcePiece = CollectableResource;

class PoolManager : public Singleton<PoolManager>
{
  public:
    // The keys of the three pools made on waking.
    static constexpr const char* DroppedResourceKey = "DroppedResource";
    static constexpr const char* HitVFXKey = "HitVFX";
    static constexpr const char* DestroyVFXKey = "DestroyVFX";

    // Makes a pool under a new key; a key already taken keeps its first pool.
    template <class T>
    void CreatePool(const std::string& key, engine::Template<T> original, int initialSize = 10, int maxSize = 100);
    // An active object from the pool of that key, or nullptr when there is no such pool.
    template <class T>
    T* Spawn(const std::string& key, engine::Ref<engine::Transform> parent = {}, float autoReturnDelay = -1.0f);
    // Gives an object back to the pool of that key; without such a pool the object is destroyed.
    template <class T> void Return(const std::string& key, T* obj);

    [[nodiscard]] bool HasPool(const std::string& key) const { return _pools.contains(key); }
    template <class T> [[nodiscard]] Pool<T>* FindPool(const std::string& key) const;

    // set in the scene
    engine::Template<DroppedResourcePiece> droppedResourceTemplate;
    engine::Template<AutoReturnHandler> hitVFXTemplate;
    engine::Template<AutoReturnHandler> destroyVFXTemplate;
    engine::Ref<engine::Transform> poolsParent;

  protected:
    void Awake() override;

  private:
    std::map<std::string, std::unique_ptr<PoolBase>> _pools;
};

template <class T>
void PoolManager::CreatePool(const std::string& key, engine::Template<T> original, int initialSize, int maxSize)
{
    if (_pools.contains(key))
    {
        engine::Log::Warning("[PoolManager] Pool with key '" + key + "' already exists.");
        return;
    }
    engine::GameObject* holder = GetWorld().CreateGameObject(key + "Pool");
    holder->GetTransform().SetParent(poolsParent.Get(), false);
    _pools.emplace(key, std::make_unique<Pool<T>>(std::move(original), initialSize, maxSize, &holder->GetTransform()));
}

template <class T> Pool<T>* PoolManager::FindPool(const std::string& key) const
{
    const auto found = _pools.find(key);
    return found == _pools.end() ? nullptr : dynamic_cast<Pool<T>*>(found->second.get());
}

template <class T>
T* PoolManager::Spawn(const std::string& key, engine::Ref<engine::Transform> parent, float autoReturnDelay)
{
    const auto found = _pools.find(key);
    if (found == _pools.end())
    {
        engine::Log::Error("[PoolManager] Pool with key '" + key + "' not found.");
        return nullptr;
    }
    auto* pool = dynamic_cast<Pool<T>*>(found->second.get());
    if (pool == nullptr)
    {
        engine::Log::Error("[PoolManager] Pool with key '" + key + "' holds another component type.");
        return nullptr;
    }
    return pool->Get(parent, autoReturnDelay);
}

template <class T> void PoolManager::Return(const std::string& key, T* obj)
{
    if (obj == nullptr)
    {
        return;
    }
    const auto found = _pools.find(key);
    if (found == _pools.end())
    {
        engine::Log::Warning("[PoolManager] Tried to return object to non-existent pool '" + key +
                             "'. Destroying object.");
        engine::Destroy(&obj->GetGameObject());
        return;
    }
    auto* pool = dynamic_cast<Pool<T>*>(found->second.get());
    if (pool == nullptr)
    {
        engine::Log::Error("[PoolManager] Pool with key '" + key +
                           "' holds another component type. Destroying object.");
        engine::Destroy(&obj->GetGameObject());
        return;
    }
    pool->Return(obj);
}
} // namespace Velmora
