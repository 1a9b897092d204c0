/*
 * Sets up a world's services, makes them available to lookups by type and takes them down again in
 * a fixed order. Time is held in whole microseconds and handed out in seconds. The preference
 * store is opened only when first asked for, while the other services exist from construction on.
 */
#include "engine/world/World.h"

#include "engine/audio/AudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TextResources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine
{
// The generator reads the member, not the moved-from parameter, so _settings has to be declared
// before _random.
World::World(WorldSettings settings) : _settings(std::move(settings)), _random(_settings.randomSeed)
{
    SetMaximumDeltaTime(_settings.maximumDeltaTime);
    _tweens = std::make_unique<TweenManager>();
    _physics = std::make_unique<PhysicsWorld>();
    _input = std::make_unique<Input>();
    _ui = std::make_unique<UISystem>();
    _audio = std::make_unique<NullAudioBackend>();
    _resources = std::make_unique<TextResources>(_settings.assetsRoot);
    ProvideService(_tweens.get());
    ProvideService(_physics.get());
    ProvideService(_input.get());
    ProvideService(_ui.get());
    ProvideService(_audio.get());
    ProvideService(&_dispatcher);
    SetTransformObserver(_physics.get());
}

World::~World()
{
    // Made current first, so that code run during the teardown finds this world.
    RunContext* const saved = MakeCurrent();
    _inFrame = false;
    Shutdown();
    _routines.StopAll();
    ClearRunLocals();
    _tweens.reset();
    _ui.reset();
    // The observer is the physics world, so it is detached before that is destroyed.
    SetTransformObserver(nullptr);
    _physics.reset();
    _input.reset();
    _audio.reset();
    _preferences.reset();
    Retire(saved);
}

World* World::Current()
{
    RunContext* const run = RunContext::Current();
    return run != nullptr ? dynamic_cast<World*>(run) : nullptr;
}

void World::SetMaximumDeltaTime(float seconds)
{
    // Negative and not-a-number input both become 0.
    const double clamped = std::max(0.0, static_cast<double>(seconds));
    _maximumDeltaUs = static_cast<std::int64_t>(std::llround(clamped * 1e6));
}

void World::SetTimeScale(float scale)
{
    // Negative and not-a-number scales stop game time rather than run it backwards.
    _timeScale = scale > 0.0f ? scale : 0.0f;
}

std::int64_t World::TargetFrameIntervalUs() const
{
    // Rounds to nearest: 60 frames give 1000030 / 60 = 16667. Zero means no target.
    return _targetFrameRate > 0 ? (1000000 + _targetFrameRate / 2) / _targetFrameRate : 0;
}

float World::DeltaTime() const
{
    if (_inFixedStep)
    {
        return FixedDeltaTime();
    }
    return static_cast<float>(_deltaUs) * 1e-6f;
}

void World::SetAudioBackend(std::unique_ptr<AudioBackend> backend)
{
    _audio = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // Registered again because the earlier pointer refers to the replaced backend.
    ProvideService(_audio.get());
}

PreferenceStore& World::Preferences()
{
    if (!_preferences)
    {
        _preferences = PreferenceStore::Open(_settings.dataDirectory);
    }
    return *_preferences;
}

void World::SetPreferenceStore(std::unique_ptr<PreferenceStore> store)
{
    _preferences = std::move(store);
}
} // namespace engine
