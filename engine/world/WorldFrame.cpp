// One frame: the clocks and the phases in the order World.h gives.
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"

#include <algorithm>
#include <cmath>

namespace engine
{
void World::RunStarts()
{
    // The size is read each turn, so a component queued by a Start handler starts in this same
    // pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i)
    {
        Component* component = _startQueue[i];
        // Cleared even when the component is skipped below: one disabled before its Start can then
        // be queued again by EnableComponent.
        component->_startQueued = false;
        // A component on its way out (say a duplicate that destroyed itself in Awake) never starts.
        if (component->_dead || component->_started || !component->_enableRaised || component->_destroyPending ||
            component->GetGameObject()._destroyPending)
        {
            continue;
        }
        component->_started = true;
        component->Start();
    }
    _startQueue.clear();
}

void World::RunFixedSteps()
{
    // The step cap is the maximum delta rounded up to whole steps: (333333 + 19999) / 20000 gives
    // 17.
    const int maxSteps = std::max<int>(1, static_cast<int>((_maximumDeltaUs + FixedStepUs - 1) / FixedStepUs));
    int steps = 0;
    // What is left below one step carries over: 50000 us of game time runs two steps and leaves
    // 10000 for the next frame.
    while (_fixedTimeUs + FixedStepUs <= _gameTimeUs)
    {
        if (steps == maxSteps)
        {
            // At the cap the backlog is dropped, not carried on. With a time scale of 2, a 666666
            // us delta would need 33 steps but gets 17.
            _fixedTimeUs = _gameTimeUs;
            break;
        }
        _fixedTimeUs += FixedStepUs;
        ++steps;
        _inFixedStep = true;
        UpdateComponents(_fixedUpdateList, &Component::FixedUpdate);
        _physics->Step();
        _inFixedStep = false;
        FlushDestroyed();
    }
}

void World::UpdateComponents(const std::vector<Component*>& list, void (Component::*callback)())
{
    // Components added meanwhile wait for the next pass; the list only shrinks at a destroy flush.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = list[i];
        // Checked per component, as an earlier callback in this pass may have disabled it. One
        // merely queued for destroy still gets its callback.
        if (component->_started && component->_enableRaised && !component->_dead)
        {
            (component->*callback)();
        }
    }
}

void World::FrameAt(std::int64_t nowUs)
{
    std::int64_t realDeltaUs = 0;
    if (_hasFrameStart)
    {
        // Reads the previous frame's load time before Frame resets it. Starts 316000 us apart with
        // a 300000 us load between them give a delta of 16000.
        realDeltaUs = std::max<std::int64_t>(0, nowUs - _lastFrameStartUs - _loadTimeInFrameUs);
    }
    _hasFrameStart = true;
    _lastFrameStartUs = nowUs;
    Frame(realDeltaUs);
}

void World::Frame(std::int64_t realDeltaUs)
{
    if (_shutDown || _inFrame)
    {
        return;
    }
    RunContext* const saved = MakeCurrent();
    _inFrame = true;
    AdvanceClocks(realDeltaUs);

    // Steps 0-9 of World.h.
    _dispatcher.Drain();
    LoadPendingScene();
    RunStarts();
    RunFixedSteps();
    // RunFixedSteps flushes only after a step, and a short frame may have none; this flush covers
    // that case.
    FlushDestroyed();
    ReadInput();
    RunStarts();
    UpdateComponents(_updateList, &Component::Update);
    _tweens->Update(DeltaTime(), UnscaledDeltaTime());
    _routines.ResumeDue(_frameCount, _gameTimeUs, _realTimeUs);
    FlushDestroyed();
    RunStarts();
    UpdateComponents(_lateUpdateList, &Component::LateUpdate);
    RenderRegistry::Current().AdvanceHighlights();
    FlushDestroyed();
    RunFrameEndHooks();

    // Cleared before the deferred Shutdown, which would otherwise only request itself again.
    // Restore comes last, so its callbacks still run with this world current.
    _inFrame = false;
    if (_shutdownRequested)
    {
        Shutdown();
    }
    Restore(saved);
}

void World::AdvanceClocks(std::int64_t realDeltaUs)
{
    _loadTimeInFrameUs = 0;
    ++_frameCount;
    _realDeltaUs = std::max<std::int64_t>(0, realDeltaUs);
    const std::int64_t capped = std::min(_realDeltaUs, _maximumDeltaUs);
    // Capped first, then scaled: 500000 us at scale 0.5 is cut to 333333 and becomes 166667.
    _deltaUs = static_cast<std::int64_t>(std::llround(static_cast<double>(capped) * _timeScale));
    _gameTimeUs += _deltaUs;
    _realTimeUs += _realDeltaUs;
    _routines.frame = _frameCount;
    _routines.gameTimeUs = _gameTimeUs;
    _routines.realTimeUs = _realTimeUs;
}

void World::ReadInput()
{
    // The input state must be this frame's before the interface looks for taps in it.
    _input->BeginFrame();
    _ui->ProcessInput(*_input);
}

void World::RunFrameEndHooks()
{
    // The interface layout runs when something reads it (the renderer among the hooks, or a read between frames).
    _ui->DeferLayout();
    for (std::size_t i = 0; i < _frameEndHooks.size(); ++i)
    {
        _frameEndHooks[i]();
    }
}
} // namespace engine
