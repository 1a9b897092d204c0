/*
 * Resolves a handle to its live data on every call, then writes a setting or a control flag. The
 * lookup takes slot index and serial to the current host's manager, so handles own nothing.
 * Settings change the tween itself, whereas Kill, Pause, Play and the queries act on its root,
 * which is the holding sequence if there is one.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneHost.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"

namespace engine
{
namespace
{
// A tween's place on a sequence's timeline is fixed when it is added, so its delay and loops are too.
bool IsPlaced(const TweenData& tween)
{
    if (tween.parent == TweenData::NoParent)
    {
        return false;
    }
    Log::Warning("Tween: set the delay and loops of a tween before adding it to a sequence");
    return true;
}
} // namespace

// Callers use the result unchecked only after Data has returned a tween, which proves that a
// manager exists.
TweenManager* Tween::Manager()
{
    const SceneHost* host = SceneHost::Current();
    return host != nullptr ? host->Service<TweenManager>() : nullptr;
}

TweenData* Tween::Data() const
{
    TweenManager* manager = Manager();
    TweenData* tween = manager != nullptr ? manager->Find(_index, _serial) : nullptr;
    // A killed or completed tween keeps its slot and serial until the manager compacts, so a
    // matching serial alone is not enough.
    return tween != nullptr && tween->IsActive() ? tween : nullptr;
}

Tween Tween::SetEase(Ease ease) const
{
    // Sequence deletes SetEase, but its handle copied into a plain Tween can still get here.
    if (TweenData* tween = Data(); tween != nullptr && tween->kind != TweenKind::Sequence)
    {
        tween->ease = ease;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (TweenData* tween = Data(); tween != nullptr && !IsPlaced(*tween))
    {
        // Negative values and NaN both fail the comparison and become 0.
        tween->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (TweenData* tween = Data(); tween != nullptr && !IsPlaced(*tween))
    {
        // Stored counts are -1 or at least 1: -5 becomes -1 and 0 becomes 1.
        tween->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const
{
    if (TweenData* tween = Data())
    {
        tween->realTime = realTime;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (TweenData* tween = Data())
    {
        tween->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::SetTarget(const Object* target) const
{
    if (TweenData* tween = Data())
    {
        // Null clears the tag, including the transform a tween was tagged with; the manager still
        // checks the transform itself.
        tween->target = target != nullptr ? target->Id() : ObjectId{};
    }
    return *this;
}

void Tween::Kill(bool complete) const
{
    if (TweenData* tween = Data())
    {
        TweenManager& manager = *Manager();
        manager.Finish(manager.Root(*tween), complete);
    }
}

void Tween::Pause() const
{
    if (TweenData* tween = Data())
    {
        Manager()->Root(*tween).paused = true;
    }
}

void Tween::Play() const
{
    if (TweenData* tween = Data())
    {
        Manager()->Root(*tween).paused = false;
    }
}

bool Tween::IsActive() const
{
    TweenData* tween = Data();
    // A child's own flags stay clear when it reaches its end inside a sequence, so the root has to
    // answer.
    return tween != nullptr && Manager()->Root(*tween).IsActive();
}

bool Tween::IsPlaying() const
{
    TweenData* tween = Data();
    if (tween == nullptr)
    {
        return false;
    }
    const TweenData& root = Manager()->Root(*tween);
    return root.IsActive() && !root.paused;
}
} // namespace engine
