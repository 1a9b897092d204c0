// Scenes: registering, requesting and performing loads.
#include "engine/core/Log.h"
#include "engine/world/World.h"

#include <chrono>
#include <string>

namespace engine
{
void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder)
{
    // Registering a build index again replaces its earlier name and builder.
    _scenes[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex)
{
    if (!_scenes.contains(buildIndex))
    {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: it is not registered.");
        return;
    }
    // The request is only queued, so the scene that asks keeps running until LoadPendingScene
    // takes it up.
    _pendingScenes.push_back(buildIndex);
}

void World::LoadPendingScene()
{
    if (_pendingScenes.empty())
    {
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    const int index = _pendingScenes.front();
    // One call performs one request, the oldest. It leaves the queue before the build, so a load
    // requested by the builder or by a handler waits for a later call.
    _pendingScenes.pop_front();

    DestroyRoots(false);
    // Destroys requested by the old scene's handlers are done with it.
    FlushDestroyed();

    _activeScene = index;
    ++_sceneHandle;
    {
        const BuildScope scope(*this);
        if (const SceneBuilder& builder = _scenes[index].builder)
        {
            builder(*this);
        }
    }
    // Raised after the build scope has closed, so listeners run once the builder is done; their
    // time counts towards the load duration.
    SceneLoaded.Raise(index);
    _lastLoadDurationUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    _loadTimeInFrameUs += _lastLoadDurationUs;
}
} // namespace engine
