#pragma once
// The game's way to make tweens, sequences and delayed calls on the current world, and to kill them.
// Every maker returns a weak Tween handle for settings (ease, delay, loops, clock, completion, target).
//
//   Tweens::LocalScale(model, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Tweens::NewSequence().Append(Tweens::MoveY(coin, top, 0.2f)).Join(Tweens::MoveX(coin, x, 0.4f));
//
// Transform tweens are tagged with their transform; other tweens carry the target they are given (or none).
// Start values are read when a tween first runs after its delay, not when it is made.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class Transform;
struct TweenData;
enum class TweenKind : std::uint8_t;

enum class RotateMode
{
    // Each Euler angle turns by its signed shortest difference, in (-180°, 180°].
    Shortest,
    // The Euler angles run from the current ones to the target as given, so 720° turns twice.
    Beyond360,
};

class Tweens
{
  public:
    // movement (world, then local; the per-axis forms write only their axis)
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween MoveX(Transform& transform, float to, float duration);
    static Tween MoveY(Transform& transform, float to, float duration);
    static Tween MoveZ(Transform& transform, float to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& transform, float to, float duration);
    static Tween LocalMoveY(Transform& transform, float to, float duration);
    static Tween LocalMoveZ(Transform& transform, float to, float duration);

    // Moves to the end point in jumpCount hops of jumpHeight above the straight line (up is +y).
    static Tween Jump(Transform& transform, Vector3 to, float jumpHeight, int jumpCount, float duration);
    static Tween LocalJump(Transform& transform, Vector3 to, float jumpHeight, int jumpCount, float duration);

    // local scale
    static Tween LocalScale(Transform& transform, Vector3 to, float duration);
    static Tween LocalScale(Transform& transform, float to, float duration);

    // rotation to absolute Euler angles in degrees
    static Tween Rotate(Transform& transform, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& transform, Vector3 eulerTo, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // Values through a getter and a setter (a speed, a canvas group's alpha, an image's colour). The tween dies
    // with the target; pass the component or element that owns the value.
    static Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                    float duration);

    // Calls back after the delay, in game time or (realTime) in real time. SetTarget ties it to an owner.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

    static Sequence NewSequence();

    // killing
    // Kills the tweens tagged with the target and the sequences holding one; see TweenManager::Kill.
    static int Kill(const Object& target, bool complete = false);
    // Kills every tween, sequence and delayed call of both clocks without running completions.
    static void KillAll();

  private:
    // A new tween on the current world's manager; nullptr (and an empty handle) when there is no world.
    static TweenData* Create(TweenKind kind, float duration, Tween& handle);
    static Tween TransformTween(TweenKind kind, Transform& transform, Vector3 to, float duration, int axis = 0);
};
} // namespace engine
