#pragma once
// Weak handle to a tween, sequence or delayed call of the current world's TweenManager. Settings chain;
// a handle whose tween finished or was killed is harmless: settings do nothing and queries answer false.

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TweenManager;
struct TweenData;

enum class LoopType
{
    // Every loop plays from the start values to the end values.
    Restart,
    // Every other loop plays backwards, so the way back mirrors the way out.
    Yoyo,
};

class Tween
{
  public:
    Tween() = default;

    // settings (before or while it plays; each returns the handle so that calls chain)
    Tween SetEase(Ease ease) const;
    // Seconds before the tween first runs; start values are read when it does.
    Tween SetDelay(float seconds) const;
    // Number of plays (1 by default), or -1 for endless; 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // A real-time tween runs on the unscaled clock and keeps going while the time scale is 0.
    Tween SetRealTime(bool realTime = true) const;
    // Runs once, in the tween phase of the frame the end is reached, after the end values are written.
    Tween OnComplete(std::function<void()> callback) const;
    // Tags the tween with a target: Tweens::Kill(target) finds it, and it dies without completing when the
    // target is destroyed. Transform tweens are tagged with their transform unless told otherwise.
    Tween SetTarget(const Object* target) const;

    // control
    // Stops the tween; values stay where they are. With complete, it first jumps to its end values (the end
    // of the running loop when endless) and runs its completion. For a tween inside a sequence this acts on
    // the sequence.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;

    // queries
    // Neither killed nor completed.
    [[nodiscard]] bool IsActive() const;
    // Active and not paused; waiting out the delay counts as playing.
    [[nodiscard]] bool IsPlaying() const;

    bool operator==(const Tween&) const = default;

  protected:
    friend class TweenManager;
    friend class Tweens;
    Tween(std::uint32_t index, std::uint64_t serial) : _index(index), _serial(serial) {}
    // The tween's data while it is active; nullptr otherwise.
    [[nodiscard]] TweenData* Data() const;
    [[nodiscard]] static TweenManager* Manager();

    std::uint32_t _index = 0;
    std::uint64_t _serial = 0;
};
} // namespace engine
