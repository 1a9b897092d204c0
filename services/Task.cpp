/*
 * Looks the dispatcher up on each call, so a continuation goes to the world current when it is
 * registered.
 */
#include "services/Task.h"

#include "engine/world/World.h"

namespace services
{
engine::MainThreadDispatcher* CurrentMainThreadDispatcher()
{
    engine::World* world = engine::World::Current();
    return world != nullptr ? &world->Dispatcher() : nullptr;
}
} // namespace services
