/*
 * Registers the manager as the single instance, keeps it across scene changes and then makes the
 * three pools.
 */
#include "game/foundation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/world/World.h"

namespace Velmora
{
void PoolManager::Awake()
{
    Singleton<PoolManager>::Awake();
    if (Instance() != this)
    {
        // The base call has already destroyed a duplicate's object, so it must not go on to make
        // pools.
        return;
    }
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    if (!poolsParent)
    {
        engine::Log::Warning("[PoolManager] 'poolsParent' transform not assigned in inspector.");
        engine::GameObject* pools = GetWorld().CreateGameObject("Pools");
        pools->GetTransform().SetParent(&GetTransform(), true);
        poolsParent = &pools->GetTransform();
    }
    CreatePool(DroppedResourceKey, droppedResourceTemplate, 800, 1500);
    CreatePool(HitVFXKey, hitVFXTemplate, 20, 40);
    CreatePool(DestroyVFXKey, destroyVFXTemplate, 20, 40);
}
} // namespace Velmora
