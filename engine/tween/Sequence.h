#pragma once
// Handle to a sequence: tweens, intervals and callbacks laid out on one timeline that plays linearly.
// Each nested tween reads its start values when the playhead first reaches it and keeps its own ease, delay
// and loops (an endless one plays once); it runs on the sequence's clock. Build a sequence before it first
// runs (in the frame it is made); tweens added to it must not have run on their own yet.

#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine
{
class Sequence final : public Tween
{
  public:
    Sequence() = default;

    // building
    // Places the tween at the current end of the sequence.
    Sequence Append(Tween tween) const;
    // Places the tween at the start of the most recently added tween, so that both run together.
    Sequence Join(Tween tween) const;
    // Places the tween at an absolute time from the start of the sequence.
    Sequence Insert(float atSeconds, Tween tween) const;
    // Lengthens the sequence by a pause.
    Sequence AppendInterval(float seconds) const;
    // Calls back when the playhead reaches the current end.
    Sequence AppendCallback(std::function<void()> callback) const;

    // Length of one loop: the latest end of what it holds.
    [[nodiscard]] float Duration() const;

    // settings, as for any tween; a sequence always plays linearly, so it takes no ease
    Sequence SetEase(Ease ease) const = delete;
    Sequence SetDelay(float seconds) const { return Wrap(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const { return Wrap(Tween::SetLoops(count, type)); }
    Sequence SetRealTime(bool realTime = true) const { return Wrap(Tween::SetRealTime(realTime)); }
    Sequence OnComplete(std::function<void()> callback) const { return Wrap(Tween::OnComplete(std::move(callback))); }
    Sequence SetTarget(const Object* target) const { return Wrap(Tween::SetTarget(target)); }

  private:
    friend class TweenManager;
    friend class Tweens;
    explicit Sequence(Tween tween) : Tween(tween) {}
    Sequence Wrap(Tween) const { return *this; }
    Sequence Add(double at, Tween tween) const;
};
} // namespace engine
