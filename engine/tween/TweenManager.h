#pragma once
// Runs the world's tweens, sequences and delayed calls. Owned by the World, which calls Update in the tween
// phase of every frame (after the per-frame updates, before routines resume). Game code makes tweens through
// the Tweens facade and holds them through Tween handles.
//
// Order: tweens advance in creation order, so when two write the same property the later-created one writes
// last. A tween made during the tween phase (in a completion, say) first runs in the next frame. A tween whose
// transform, target or any nested tween's target has been destroyed is killed without completing.

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine
{
class Object;
class Tweens;
enum class TweenKind : std::uint8_t;

class TweenManager
{
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween phase of a frame: game-time tweens advance by deltaTime, real-time ones by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween and delayed call of both clocks without running completions.
    void KillAll();
    // Kills the tweens tagged with the target and the sequences that hold one. With complete, each first jumps
    // to its end values and runs its completion. Returns how many were killed.
    int Kill(const Object& target, bool complete = false);

    // Running top-level tweens, sequences and delayed calls.
    [[nodiscard]] int ActiveCount() const;

  private:
    friend class Tween;
    friend class Sequence;
    friend class Tweens;

    // slots
    // A new tween in creation order; the returned data stays at the same address until the tween is released.
    TweenData& Create(TweenKind kind, Tween& handle);
    [[nodiscard]] TweenData* Find(std::uint32_t index, std::uint64_t serial);
    // The outermost sequence holding the tween, or the tween itself.
    [[nodiscard]] TweenData& Root(TweenData& tween);
    void Release(std::uint32_t index);
    void Compact();

    // running
    void Advance(TweenData& tween, double dt, bool toEnd);
    void Goto(TweenData& tween, double time);
    void AdvanceSequence(TweenData& sequence, double from, double to);
    void ForwardPass(TweenData& sequence, double to);
    void BackwardPass(TweenData& sequence, double from, double to);
    void ReadStartValues(TweenData& tween);
    void Apply(TweenData& tween, float eased);
    void Finish(TweenData& tween, bool complete);
    [[nodiscard]] bool IsAlive(const TweenData& tween) const;
    [[nodiscard]] bool Targets(const TweenData& tween, const Object& target) const;
    [[nodiscard]] double Span(const TweenData& tween) const;

    // building sequences
    // Places a tween on a sequence's timeline; false (with a log line) when it cannot go there.
    bool AddToSequence(std::uint32_t sequenceIndex, double at, Tween child, bool setsJoinPoint);

    // A deque keeps every tween at its address while more are made (also from inside callbacks).
    std::deque<TweenData> _slots;
    std::vector<std::uint32_t> _free;
    // Top-level tweens in creation order; finished ones leave it at the end of each update.
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _releaseScratch;
};
} // namespace engine
