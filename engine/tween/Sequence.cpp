/*
 * Builds a sequence's timeline by turning relative placements into absolute start times. Tweens
 * and callbacks go through the manager's AddToSequence, which keeps the order, the length and the
 * join point, while an interval changes the length alone. Building calls return the same handle
 * even when an addition is refused.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenData.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine
{
Sequence Sequence::Add(double at, Tween tween) const
{
    if (Data() != nullptr)
    {
        Manager()->AddToSequence(_index, at, tween, true);
    }
    return *this;
}

Sequence Sequence::Append(Tween tween) const
{
    const TweenData* sequence = Data();
    // The 0.0 for a dead sequence is never used, as Add then does nothing.
    return Add(sequence != nullptr ? sequence->sequenceDuration : 0.0, tween);
}

Sequence Sequence::Join(Tween tween) const
{
    const TweenData* sequence = Data();
    return Add(sequence != nullptr ? sequence->lastInsertAt : 0.0, tween);
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    return Add(atSeconds, tween);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    TweenData* sequence = Data();
    if (sequence != nullptr && !sequence->started && seconds > 0.0f)
    {
        // The join point stays put: after a 2 s tween appended at 0 and a 1 s interval, Join still
        // places at 0.
        sequence->sequenceDuration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    TweenData* sequence = Data();
    if (sequence == nullptr)
    {
        return *this;
    }
    const Tween call = Tweens::DelayedCall(0.0f, std::move(callback));
    // Passing false keeps the join point, so a later Join lines up with the tween before the
    // callback.
    if (!Manager()->AddToSequence(_index, sequence->sequenceDuration, call, false))
    {
        // A refused call would otherwise stay in the manager as a tween of its own and fire there.
        call.Kill();
    }
    return *this;
}

float Sequence::Duration() const
{
    const TweenData* sequence = Data();
    return sequence != nullptr ? static_cast<float>(sequence->sequenceDuration) : 0.0f;
}
} // namespace engine
