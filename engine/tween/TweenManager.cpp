/*
 * Advances the active tweens once per Update and recycles their slots. Advance spends the delay
 * and caps the time, Goto turns time into eased progress and Apply writes the value; a sequence
 * instead goes through AdvanceSequence and drives its children by Goto. Killing and completing
 * only set flags, and Compact releases the slots afterwards. Setters and callbacks may create or
 * kill tweens in the middle of a pass, so slot references must survive growth of _slots, loops run
 * by index, and the active state is tested again after such calls.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/TweenData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine
{
namespace
{
// Serials are unique for the whole process, so a handle from an earlier world or an earlier occupant of a
// slot never reaches a newer tween.
std::atomic<std::uint64_t> nextTweenSerial{1};

// A sequence with very short loops catches up at most this many loops in one frame.
constexpr int MaxLoopsPerUpdate = 1000;

// Returns a reference so that the same helper reads and writes a component; an axis other than 0
// or 1 means z.
float& AxisOf(Vector3& v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Signed shortest turn from one angle to another, in (-180, 180].
float ShortestDelta(float from, float to)
{
    // fmod keeps the sign of the difference and stays within 360 degrees, so one correction is
    // enough: 350 to 10 gives -340, then 20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    else if (delta <= -180.0f)
    {
        delta += 360.0f;
    }
    return delta;
}

Vector3 JumpPosition(const TweenData& tween, float eased)
{
    const Vector3 flat = Vector3::LerpUnclamped(tween.from, tween.to, eased);
    // The fraction of the running hop; every hop lands where a whole number of hops is done.
    const float hops = eased * static_cast<float>(tween.jumpCount);
    // With two hops of height 3, eased 0.25 gives hops = 0.5 and a lift of 3 * 4 * 0.25 = 3, the
    // top of the first hop. At eased 1 the fraction is 0, so the jump ends without lift.
    const float fraction = hops - std::floor(hops);
    return flat + Vector3::Up() * (tween.jumpHeight * 4.0f * fraction * (1.0f - fraction));
}

// The loop a time falls in: loop k covers (k·length, (k+1)·length], loop 0 also its start.
int LoopOf(double time, double length)
{
    if (time <= 0.0 || length <= 0.0)
    {
        return 0;
    }
    // A time exactly on a boundary belongs to the loop that ends there: for length 2, time 4 gives
    // ceil(2) - 1 = 1, and time 4.5 gives 2.
    const double loop = std::ceil(time / length) - 1.0;
    // Converting a double too large for int is undefined, so the loop number is capped first.
    return loop >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(loop);
}
} // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// ---- slots

TweenData& TweenManager::Create(TweenKind kind, Tween& handle)
{
    std::uint32_t index = 0;
    if (!_free.empty())
    {
        index = _free.back();
        _free.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    TweenData& tween = _slots[index];
    // A fresh serial for each occupant is what makes old handles to a reused slot fail in Find.
    tween.serial = nextTweenSerial.fetch_add(1, std::memory_order_relaxed);
    tween.kind = kind;
    if (kind == TweenKind::Sequence || kind == TweenKind::Call)
    {
        tween.ease = Ease::Linear;
    }
    _active.push_back(index);
    handle = Tween(index, tween.serial);
    return tween;
}

TweenData* TweenManager::Find(std::uint32_t index, std::uint64_t serial)
{
    // Serial 0 marks a free slot. Without this test a default handle, index 0 and serial 0, would
    // match slot 0 whenever that is free.
    if (serial == 0 || index >= _slots.size())
    {
        return nullptr;
    }
    TweenData* tween = &_slots[index];
    return tween->serial == serial ? tween : nullptr;
}

TweenData& TweenManager::Root(TweenData& tween)
{
    // AddToSequence refuses nested sequences, so this climbs at most one link.
    TweenData* root = &tween;
    while (root->parent != TweenData::NoParent)
    {
        root = &_slots[root->parent];
    }
    return *root;
}

void TweenManager::Release(std::uint32_t index)
{
    TweenData& tween = _slots[index];
    for (const TweenData::Child& child : tween.children)
    {
        Release(child.slot);
    }
    // Reset in place so that the children list keeps its capacity for the next sequence.
    std::vector<TweenData::Child> children = std::move(tween.children);
    children.clear();
    // Also drops the callbacks with whatever they captured, and sets the serial to 0, so that Find
    // rejects handles to the former tween.
    tween = TweenData{};
    tween.children = std::move(children);
    _free.push_back(index);
}

void TweenManager::Compact()
{
    // Surviving entries move forward in place and keep their order; kept never passes the entry
    // being read, so no unread index is overwritten.
    std::size_t kept = 0;
    for (const std::uint32_t index : _active)
    {
        const TweenData& tween = _slots[index];
        if (tween.parent != TweenData::NoParent)
        {
            continue; // now owned by its sequence
        }
        if (tween.IsActive())
        {
            _active[kept++] = index;
        }
        else
        {
            Release(index);
        }
    }
    _active.resize(kept);
}

// ---- frame

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    // Tweens made during this pass are past `count` and first run in the next frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenData& tween = _slots[_active[i]];
        // Children stay listed until the next Compact, but only their sequence may advance them;
        // running them here too would play them twice.
        if (!tween.IsActive() || tween.parent != TweenData::NoParent)
        {
            continue;
        }
        // Tested before Advance, because reading and writing values go through the transform
        // pointer without a null test. Paused tweens are tested too, and a tween that dies this
        // way runs no completion.
        if (!IsAlive(tween))
        {
            tween.killed = true;
            continue;
        }
        if (!tween.paused)
        {
            Advance(tween, tween.realTime ? unscaledDeltaTime : deltaTime, false);
        }
    }
    Compact();
}

// Flags the tweens without running completions; their slots are released by the Compact at the end
// of the next Update.
void TweenManager::KillAll()
{
    for (const std::uint32_t index : _active)
    {
        TweenData& tween = _slots[index];
        if (tween.parent == TweenData::NoParent)
        {
            tween.killed = true;
        }
    }
}

// Returns the number of root tweens finished, so a sequence with several matching children counts
// once. The starting count is fixed because completions may add tweens, which this call then
// leaves alone.
int TweenManager::Kill(const Object& target, bool complete)
{
    int killed = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count && i < _active.size(); ++i)
    {
        TweenData& tween = _slots[_active[i]];
        if (tween.IsActive() && tween.parent == TweenData::NoParent && Targets(tween, target))
        {
            Finish(tween, complete);
            ++killed;
        }
    }
    return killed;
}

// Counts a sequence as one, whatever it holds, and includes paused tweens.
int TweenManager::ActiveCount() const
{
    int count = 0;
    for (const std::uint32_t index : _active)
    {
        const TweenData& tween = _slots[index];
        if (tween.IsActive() && tween.parent == TweenData::NoParent)
        {
            ++count;
        }
    }
    return count;
}

void TweenManager::Finish(TweenData& tween, bool complete)
{
    if (!tween.IsActive())
    {
        return;
    }
    if (complete)
    {
        if (tween.loops < 0)
        {
            // An endless tween ends with the loop it is in.
            const double length = tween.kind == TweenKind::Sequence ? tween.sequenceDuration : tween.duration;
            // An endless span is infinite, so a finite end is needed before jumping there. With
            // length 1 and elapsed 2.5, LoopOf gives 2, loops becomes 3 and the tween ends at time
            // 3.
            tween.loops = LoopOf(tween.elapsed, length) + 1;
        }
        // Jumps to the end, writes the final values and runs the completion; the time step plays
        // no part.
        Advance(tween, 0.0, true);
    }
    tween.killed = true;
}

bool TweenManager::IsAlive(const TweenData& tween) const
{
    // Transform tweens are mostly tagged with their own transform: one look-up then does for both.
    if (tween.target.serial != 0 && tween.target != tween.transform.Id() && ResolveObject(tween.target) == nullptr)
    {
        return false;
    }
    // An unset transform means the tween does not use one, which is different from one that has
    // been destroyed.
    if (!tween.transform.IsUnset() && !tween.transform.IsAlive())
    {
        return false;
    }
    // One child with a destroyed target or transform ends the whole sequence.
    for (const TweenData::Child& child : tween.children)
    {
        if (!IsAlive(_slots[child.slot]))
        {
            return false;
        }
    }
    return true;
}

// A sequence matches by its own tag or by that of any child, so killing by target can stop
// children tagged with other objects.
bool TweenManager::Targets(const TweenData& tween, const Object& target) const
{
    if (tween.target == target.Id())
    {
        return true;
    }
    return std::any_of(tween.children.begin(), tween.children.end(),
                       [&](const TweenData::Child& child) { return Targets(_slots[child.slot], target); });
}

double TweenManager::Span(const TweenData& tween) const
{
    const double length = tween.kind == TweenKind::Sequence ? tween.sequenceDuration : tween.duration;
    // Tested before the endless case, so an endless tween of zero length ends on its first run
    // instead of never.
    if (length <= 0.0)
    {
        return 0.0;
    }
    if (tween.loops < 0)
    {
        return std::numeric_limits<double>::infinity();
    }
    // The delay is not included: three loops of 2 s give 6.
    return length * static_cast<double>(std::max(1, tween.loops));
}

// ---- advancing

void TweenManager::Advance(TweenData& tween, double dt, bool toEnd)
{
    // With a delay of 1, 0.9 already waited and a step of 0.25, the delay ends and the remaining
    // 0.15 moves the tween. While the delay lasts the start values stay unread.
    if (tween.delayElapsed < tween.delay)
    {
        if (toEnd)
        {
            dt = 0.0;
        }
        else
        {
            tween.delayElapsed += dt;
            if (tween.delayElapsed < tween.delay)
            {
                return;
            }
            // What the frame had left after the delay already counts.
            dt = tween.delayElapsed - tween.delay;
        }
        tween.delayElapsed = tween.delay;
    }
    const double span = Span(tween);
    const double from = tween.elapsed;
    // The cap makes the last step land exactly on the end; with an infinite span it has no effect.
    const double to = toEnd ? span : std::min(from + dt, span);
    // Stored before any setter or callback runs, so one that kills this tween with completion
    // finds the current time.
    tween.elapsed = to;
    if (tween.kind == TweenKind::Sequence)
    {
        AdvanceSequence(tween, from, to);
    }
    else
    {
        Goto(tween, to);
    }
    if (!tween.IsActive())
    {
        return; // killed by a setter or callback
    }
    if (to >= span)
    {
        // Set before the callback, so within it the handle is already inactive: killing with
        // completion cannot run the callback a second time, and OnComplete cannot replace it while
        // it runs.
        tween.completed = true;
        if (tween.onComplete)
        {
            tween.onComplete();
        }
    }
}

void TweenManager::Goto(TweenData& tween, double time)
{
    // Start values are read once, at the first run, so later loops begin from the same values and
    // not from where the previous loop ended.
    if (!tween.started)
    {
        tween.started = true;
        ReadStartValues(tween);
    }
    // Stays 1 for a tween without duration, which therefore writes its end values at once.
    float progress = 1.0f;
    if (tween.duration > 0.0f)
    {
        const double length = tween.duration;
        int loop = 0;
        // The exact end belongs to the last loop. For three loops of 2 s at time 6 the other
        // branch would give loop 3 with progress 0, the start values; this one gives loop 2 with
        // progress 1.
        if (tween.loops >= 0 && time >= length * static_cast<double>(std::max(1, tween.loops)))
        {
            loop = std::max(1, tween.loops) - 1;
        }
        else
        {
            // The cap keeps the conversion within the range of int.
            loop = static_cast<int>(std::min(std::floor(time / length), 2.0e9));
            progress = static_cast<float>((time - static_cast<double>(loop) * length) / length);
        }
        // Odd loops run backwards, so a tween with an even number of loops finishes on its start
        // values: with two loops the end is loop 1, where progress 1 becomes 0.
        if (tween.loopType == LoopType::Yoyo && loop % 2 == 1)
        {
            progress = 1.0f - progress;
        }
    }
    // Both ends bypass the curve, so rounding in a formula cannot shift the first or last value.
    float eased = progress;
    if (progress <= 0.0f)
    {
        eased = 0.0f;
    }
    else if (progress < 1.0f)
    {
        eased = EvaluateEase(tween.ease, progress);
    }
    Apply(tween, eased);
}

void TweenManager::ReadStartValues(TweenData& tween)
{
    Transform* transform = tween.transform.Get();
    switch (tween.kind)
    {
    case TweenKind::Position:
    case TweenKind::Jump:
        tween.from = transform->Position();
        break;
    case TweenKind::LocalPosition:
    case TweenKind::LocalJump:
        tween.from = transform->LocalPosition();
        break;
    case TweenKind::PositionAxis: {
        Vector3 position = transform->Position();
        // Single-axis kinds keep their number in from.x and to.x whichever axis they move.
        tween.from.x = AxisOf(position, tween.axis);
        break;
    }
    case TweenKind::LocalPositionAxis: {
        Vector3 position = transform->LocalPosition();
        tween.from.x = AxisOf(position, tween.axis);
        break;
    }
    case TweenKind::LocalScale:
        tween.from = transform->LocalScale();
        break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
        tween.from = tween.kind == TweenKind::Rotation ? transform->EulerAngles() : transform->LocalEulerAngles();
        if (!tween.beyond360)
        {
            // The target is rewritten relative to the start: from 350 to 10 it becomes 370, so
            // plain interpolation turns 20 degrees forward and not 340 back. With beyond360 the
            // target is used as given.
            tween.to = {tween.from.x + ShortestDelta(tween.from.x, tween.to.x),
                        tween.from.y + ShortestDelta(tween.from.y, tween.to.y),
                        tween.from.z + ShortestDelta(tween.from.z, tween.to.z)};
        }
        break;
    case TweenKind::Float:
        // Without a getter the start equals the target, so every step writes the target value.
        tween.from.x = tween.getFloat ? tween.getFloat() : tween.to.x;
        break;
    case TweenKind::Color:
        tween.fromColor = tween.getColor ? tween.getColor() : tween.toColor;
        break;
    case TweenKind::Call:
    case TweenKind::Sequence:
        break;
    }
}

void TweenManager::Apply(TweenData& tween, float eased)
{
    Transform* transform = tween.transform.Get();
    switch (tween.kind)
    {
    case TweenKind::Position:
        // Unclamped because the back curves leave [0, 1]; a clamped interpolation would cut off
        // their overshoot.
        transform->SetPosition(Vector3::LerpUnclamped(tween.from, tween.to, eased));
        break;
    case TweenKind::LocalPosition:
        transform->SetLocalPosition(Vector3::LerpUnclamped(tween.from, tween.to, eased));
        break;
    case TweenKind::PositionAxis: {
        // Only this axis is written, so tweens of the other axes run beside it.
        Vector3 position = transform->Position();
        AxisOf(position, tween.axis) = tween.from.x + (tween.to.x - tween.from.x) * eased;
        transform->SetPosition(position);
        break;
    }
    case TweenKind::LocalPositionAxis: {
        Vector3 position = transform->LocalPosition();
        AxisOf(position, tween.axis) = tween.from.x + (tween.to.x - tween.from.x) * eased;
        transform->SetLocalPosition(position);
        break;
    }
    case TweenKind::Jump:
        transform->SetPosition(JumpPosition(tween, eased));
        break;
    case TweenKind::LocalJump:
        transform->SetLocalPosition(JumpPosition(tween, eased));
        break;
    case TweenKind::LocalScale:
        transform->SetLocalScale(Vector3::LerpUnclamped(tween.from, tween.to, eased));
        break;
    case TweenKind::Rotation:
        // Angles are interpolated before the conversion to a quaternion, so a turn of more than
        // 180 degrees keeps its full path.
        transform->SetRotation(Quaternion::Euler(Vector3::LerpUnclamped(tween.from, tween.to, eased)));
        break;
    case TweenKind::LocalRotation:
        transform->SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(tween.from, tween.to, eased)));
        break;
    case TweenKind::Float:
        if (tween.setFloat)
        {
            tween.setFloat(tween.from.x + (tween.to.x - tween.from.x) * eased);
        }
        break;
    case TweenKind::Color:
        if (tween.setColor)
        {
            tween.setColor(Color::LerpUnclamped(tween.fromColor, tween.toColor, eased));
        }
        break;
    case TweenKind::Call:
    case TweenKind::Sequence:
        break;
    }
}

// ---- sequences

void TweenManager::AdvanceSequence(TweenData& sequence, double from, double to)
{
    // From here on AddToSequence refuses new children.
    sequence.started = true;
    const double length = sequence.sequenceDuration;
    // Everything held sits at time 0 without length, so a single pass runs it, whatever the loop
    // count.
    if (length <= 0.0)
    {
        ForwardPass(sequence, 0.0);
        return;
    }
    // For length 2, a step from 1.5 to 4.5 covers loops 0 to 2: the first two play up to 2, the
    // last up to 0.5.
    int firstLoop = LoopOf(from, length);
    const int lastLoop = LoopOf(to, length);
    if (lastLoop - firstLoop > MaxLoopsPerUpdate)
    {
        firstLoop = lastLoop - MaxLoopsPerUpdate;
        // The start moves to the beginning of the first loop still played; the loops before it are
        // dropped together with their children's completions.
        from = static_cast<double>(firstLoop) * length;
    }
    for (int loop = firstLoop; loop <= lastLoop; ++loop)
    {
        // currentLoop starts at -1, so the first loop is set up here as well. Further steps in the
        // same loop keep the done marks, which stops finished children from writing or calling
        // back again.
        if (loop != sequence.currentLoop)
        {
            sequence.currentLoop = loop;
            for (TweenData::Child& child : sequence.children)
            {
                child.done = false;
            }
        }
        const double base = static_cast<double>(loop) * length;
        const double a = loop == firstLoop ? from - base : 0.0;
        const double b = loop == lastLoop ? to - base : length;
        // On the way back, times are mirrored within the loop: for length 2, a step from 0.5 to 1
        // plays the timeline from 1.5 down to 1.
        if (sequence.loopType == LoopType::Yoyo && loop % 2 == 1)
        {
            BackwardPass(sequence, length - a, length - b);
        }
        else
        {
            ForwardPass(sequence, b);
        }
        if (!sequence.IsActive())
        {
            return;
        }
    }
}

void TweenManager::ForwardPass(TweenData& sequence, double to)
{
    // Children in start order: one that starts later reads its start values after the earlier ones wrote.
    for (std::size_t i = 0; i < sequence.children.size(); ++i)
    {
        // This reference stays good across setters and callbacks because a started sequence takes
        // no more children.
        TweenData::Child& child = sequence.children[i];
        if (child.done)
        {
            continue;
        }
        // The list is sorted by start, so no later child can be due either.
        if (child.start > to)
        {
            break;
        }
        TweenData& tween = _slots[child.slot];
        // A child the step jumped over still gets its end values: with start 1, span 2 and
        // playhead 5, the time is capped at 2.
        Goto(tween, std::min(to - child.start, child.span));
        if (!sequence.IsActive())
        {
            return;
        }
        if (to >= child.start + child.span)
        {
            // Recorded on the timeline entry and not as completed on the tween, because the child
            // plays again in the next loop.
            child.done = true;
            if (tween.onComplete)
            {
                tween.onComplete();
                if (!sequence.IsActive())
                {
                    return;
                }
            }
        }
    }
}

void TweenManager::BackwardPass(TweenData& sequence, double from, double to)
{
    // Playing back: later children first, so the earlier ones end up writing their values.
    for (std::size_t i = sequence.children.size(); i-- > 0;)
    {
        const TweenData::Child& child = sequence.children[i];
        // Here from is the later time. A child is visited when its stretch touches the range
        // played: going from 1.5 to 1, one lying at 1.2 to 1.4 is taken back to its start, and one
        // ending at 0.5 is skipped. Completions do not run on the way back.
        if (child.start > from || child.start + child.span < to)
        {
            continue;
        }
        Goto(_slots[child.slot], std::clamp(to - child.start, 0.0, child.span));
        if (!sequence.IsActive())
        {
            return;
        }
    }
}

bool TweenManager::AddToSequence(std::uint32_t sequenceIndex, double at, Tween child, bool setsJoinPoint)
{
    TweenData& sequence = _slots[sequenceIndex];
    // A sequence partly through its delay is closed too, although it has not played anything yet.
    if (sequence.started || sequence.delayElapsed > 0.0)
    {
        Log::Warning("Tween: a sequence that has started playing takes no more tweens");
        return false;
    }
    TweenData* tween = Find(child._index, child._serial);
    if (tween == nullptr || !tween->IsActive())
    {
        Log::Warning("Tween: a finished or killed tween cannot be added to a sequence");
        return false;
    }
    if (tween == &sequence || tween->kind == TweenKind::Sequence)
    {
        Log::Warning("Tween: a sequence cannot hold a sequence");
        return false;
    }
    if (tween->parent != TweenData::NoParent || tween->started || tween->delayElapsed > 0.0)
    {
        Log::Warning("Tween: a tween that is already in a sequence or has run cannot be added to a sequence");
        return false;
    }
    if (tween->loops < 0)
    {
        Log::Warning("Tween: an endless tween in a sequence plays one loop");
        // An infinite span would make the length of the whole sequence infinite.
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    TweenData::Child entry;
    entry.slot = child._index;
    // The delay becomes part of the start time, and Goto ignores the delay field, so it is not
    // waited out twice. Placed at 1 with a delay of 0.5 and a duration of 2, the child runs from
    // 1.5 to 3.5.
    entry.start = at + static_cast<double>(tween->delay);
    entry.span = Span(*tween);
    tween->parent = sequenceIndex;
    // Inserting after entries with an equal start keeps the order in which they were added;
    // ForwardPass relies on the list being sorted.
    const auto position =
        std::upper_bound(sequence.children.begin(), sequence.children.end(), entry.start,
                         [](double start, const TweenData::Child& other) { return start < other.start; });
    sequence.children.insert(position, entry);
    // A child placed inside the current length leaves it unchanged.
    sequence.sequenceDuration = std::max(sequence.sequenceDuration, entry.start + entry.span);
    if (setsJoinPoint)
    {
        // The requested time without the delay, so a joined tween is not held back by the delay of
        // the one it joins.
        sequence.lastInsertAt = at;
    }
    return true;
}
} // namespace engine
