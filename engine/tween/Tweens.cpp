/*
 * Builds tweens, sequences and delayed calls on the current scene host's TweenManager and passes
 * kill requests to it. A maker asks Create for a slot, which the manager registers, then fills in
 * the fields its kind needs and returns the handle. Nothing is animated here: the values written
 * are read once the manager updates the tween. With no manager to be found, an error is logged,
 * makers return an empty handle and kills do nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace engine
{
namespace
{
// Negative or not-a-number lengths count as zero: such a tween ends at its first update.
float ValidDuration(float seconds)
{
    // Infinity fails isfinite too, so an endless length also becomes zero.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// Looks the manager up afresh on each call, so no pointer to it is kept between calls. Callers
// must test for null; the error is already logged by then.
TweenManager* CurrentManager()
{
    const SceneHost* host = SceneHost::Current();
    TweenManager* manager = host != nullptr ? host->Service<TweenManager>() : nullptr;
    if (manager == nullptr)
    {
        Log::Error("Tween: there is no world to run tweens in");
    }
    return manager;
}
} // namespace

TweenData* Tweens::Create(TweenKind kind, float duration, Tween& handle)
{
    TweenManager* manager = CurrentManager();
    if (manager == nullptr)
    {
        // Clears whatever the caller passed in, so an empty handle and a null result go together.
        handle = Tween{};
        return nullptr;
    }
    TweenData& tween = manager->Create(kind, handle);
    // The reference stays good while other tweens are made, because the manager keeps its slots in
    // a deque.
    tween.duration = ValidDuration(duration);
    return &tween;
}

Tween Tweens::TransformTween(TweenKind kind, Transform& transform, Vector3 to, float duration, int axis)
{
    Tween handle;
    if (TweenData* tween = Create(kind, duration, handle))
    {
        tween->transform = Ref<Transform>(&transform);
        // The reference gives access to the transform, while the id is the tag that ties the tween
        // to its target for killing.
        tween->target = transform.Id();
        tween->to = to;
        tween->axis = axis;
    }
    return handle;
}

// ---- movement

Tween Tweens::Move(Transform& transform, Vector3 to, float duration)
{
    return TransformTween(TweenKind::Position, transform, to, duration);
}

Tween Tweens::MoveX(Transform& transform, float to, float duration)
{
    return TransformTween(TweenKind::PositionAxis, transform, {to, 0, 0}, duration, 0);
}

Tween Tweens::MoveY(Transform& transform, float to, float duration)
{
    // The per-axis forms carry their single end value in to.x whatever the axis: MoveY to 5 stores
    // {5, 0, 0} with axis 1, not {0, 5, 0}.
    return TransformTween(TweenKind::PositionAxis, transform, {to, 0, 0}, duration, 1);
}

Tween Tweens::MoveZ(Transform& transform, float to, float duration)
{
    return TransformTween(TweenKind::PositionAxis, transform, {to, 0, 0}, duration, 2);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 to, float duration)
{
    return TransformTween(TweenKind::LocalPosition, transform, to, duration);
}

Tween Tweens::LocalMoveX(Transform& transform, float to, float duration)
{
    return TransformTween(TweenKind::LocalPositionAxis, transform, {to, 0, 0}, duration, 0);
}

Tween Tweens::LocalMoveY(Transform& transform, float to, float duration)
{
    return TransformTween(TweenKind::LocalPositionAxis, transform, {to, 0, 0}, duration, 1);
}

Tween Tweens::LocalMoveZ(Transform& transform, float to, float duration)
{
    return TransformTween(TweenKind::LocalPositionAxis, transform, {to, 0, 0}, duration, 2);
}

Tween Tweens::Jump(Transform& transform, Vector3 to, float jumpHeight, int jumpCount, float duration)
{
    const Tween handle = TransformTween(TweenKind::Jump, transform, to, duration);
    // Null when no tween was made; the empty handle is then returned with nothing to fill in.
    if (TweenData* tween = handle.Data())
    {
        if (jumpCount < 1)
        {
            Log::Warning("Tween: a jump needs at least one hop; making one");
        }
        tween->jumpHeight = jumpHeight;
        // At least one hop is kept: 0 or -3 becomes 1, while 3 stays 3.
        tween->jumpCount = jumpCount < 1 ? 1 : jumpCount;
    }
    return handle;
}

Tween Tweens::LocalJump(Transform& transform, Vector3 to, float jumpHeight, int jumpCount, float duration)
{
    const Tween handle = Jump(transform, to, jumpHeight, jumpCount, duration);
    if (TweenData* tween = handle.Data())
    {
        // Switching the kind after Jump has filled in the rest is early enough, because start
        // values are not read until the tween first runs, in a later update.
        tween->kind = TweenKind::LocalJump;
    }
    return handle;
}

// ---- scale and rotation

Tween Tweens::LocalScale(Transform& transform, Vector3 to, float duration)
{
    return TransformTween(TweenKind::LocalScale, transform, to, duration);
}

Tween Tweens::LocalScale(Transform& transform, float to, float duration)
{
    // One factor for all three axes: 1.2 becomes {1.2, 1.2, 1.2}.
    return TransformTween(TweenKind::LocalScale, transform, {to, to, to}, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode)
{
    const Tween handle = TransformTween(TweenKind::Rotation, transform, eulerTo, duration);
    if (TweenData* tween = handle.Data())
    {
        // Going from 0° to 350°, the shortest mode turns -10° and Beyond360 turns the full 350°.
        tween->beyond360 = mode == RotateMode::Beyond360;
    }
    return handle;
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode)
{
    // Takes over the mode as Rotate stored it; only the kind changes, again before the first
    // update.
    const Tween handle = Rotate(transform, eulerTo, duration, mode);
    if (TweenData* tween = handle.Data())
    {
        tween->kind = TweenKind::LocalRotation;
    }
    return handle;
}

// ---- values

Tween Tweens::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration)
{
    Tween handle;
    if (TweenData* tween = Create(TweenKind::Float, duration, handle))
    {
        // Without a target the tag is a default id, so the tween is not tied to the life of an
        // object.
        tween->target = target != nullptr ? target->Id() : ObjectId{};
        tween->getFloat = std::move(getter);
        tween->setFloat = std::move(setter);
        // A float tween uses only the x part of the end value; colours have their own field,
        // toColor.
        tween->to.x = to;
    }
    return handle;
}

Tween Tweens::To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                 float duration)
{
    Tween handle;
    if (TweenData* tween = Create(TweenKind::Color, duration, handle))
    {
        tween->target = target != nullptr ? target->Id() : ObjectId{};
        tween->getColor = std::move(getter);
        tween->setColor = std::move(setter);
        tween->toColor = to;
    }
    return handle;
}

// ---- calls and sequences

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool realTime)
{
    Tween handle;
    // The delay is stored as the tween's duration and the callback as its completion, so the call
    // comes when the time has run out. Killing it without completing, as KillAll does, drops the
    // callback. A negative delay counts as zero and calls back at the first update.
    if (TweenData* tween = Create(TweenKind::Call, delay, handle))
    {
        tween->onComplete = std::move(callback);
        tween->realTime = realTime;
    }
    return handle;
}

Sequence Tweens::NewSequence()
{
    Tween handle;
    // The result can be ignored, since the handle alone tells whether a sequence was made. It
    // starts with zero length and holds no tweens yet.
    Create(TweenKind::Sequence, 0.0f, handle);
    return Sequence(handle);
}

// ---- killing

int Tweens::Kill(const Object& target, bool complete)
{
    TweenManager* manager = CurrentManager();
    // Zero also stands for there being no manager, not just for nothing having matched.
    return manager != nullptr ? manager->Kill(target, complete) : 0;
}

void Tweens::KillAll()
{
    if (TweenManager* manager = CurrentManager())
    {
        manager->KillAll();
    }
}
} // namespace engine
