/*
 * Queues pointer events and key presses until Collect hands them over. The list of held fingers
 * decides what gets queued, so each finger's events run as one Down, then moves, then one Up or
 * Cancel. Collect empties the queues but leaves the held list alone, because a finger may stay
 * down over many frames.
 */
#include "engine/input/QueuedInputSource.h"

#include <algorithm>

namespace engine
{
void QueuedInputSource::FingerDown(int fingerId, Vector2 position)
{
    if (FindHeld(fingerId) != nullptr)
    {
        FingerMove(fingerId, position);
        return;
    }
    _held.push_back({fingerId, position});
    _pointers.push_back({PointerEvent::Kind::Down, fingerId, position});
}

void QueuedInputSource::FingerMove(int fingerId, Vector2 position)
{
    for (Held& held : _held)
    {
        if (held.fingerId == fingerId)
        {
            held.position = position;
            _pointers.push_back({PointerEvent::Kind::Move, fingerId, position});
            return;
        }
    }
}

void QueuedInputSource::FingerUp(int fingerId, Vector2 position)
{
    if (FindHeld(fingerId) == nullptr)
    {
        return;
    }
    Forget(fingerId);
    _pointers.push_back({PointerEvent::Kind::Up, fingerId, position});
}

void QueuedInputSource::FingerUp(int fingerId)
{
    if (const Held* held = FindHeld(fingerId))
    {
        // The position is passed by value, so it survives the Forget in the other overload, which
        // erases the entry held points to.
        FingerUp(fingerId, held->position);
    }
}

void QueuedInputSource::FingerCancel(int fingerId)
{
    const Held* held = FindHeld(fingerId);
    if (held == nullptr)
    {
        return;
    }
    // Copied first, because Forget erases the entry that held points to.
    const Vector2 position = held->position;
    Forget(fingerId);
    _pointers.push_back({PointerEvent::Kind::Cancel, fingerId, position});
}

void QueuedInputSource::FocusLost()
{
    // Each cancel erases the front entry, so the loop ends; iterating over _held would break on
    // those erasures.
    while (!_held.empty())
    {
        FingerCancel(_held.front().fingerId);
    }
}

void QueuedInputSource::Collect(std::vector<PointerEvent>& pointers, std::vector<KeyCode>& keysDown)
{
    pointers.insert(pointers.end(), _pointers.begin(), _pointers.end());
    keysDown.insert(keysDown.end(), _keys.begin(), _keys.end());
    _pointers.clear();
    _keys.clear();
}

const QueuedInputSource::Held* QueuedInputSource::FindHeld(int fingerId) const
{
    const auto it =
        std::find_if(_held.begin(), _held.end(), [fingerId](const Held& h) { return h.fingerId == fingerId; });
    return it != _held.end() ? &*it : nullptr;
}

void QueuedInputSource::Forget(int fingerId)
{
    std::erase_if(_held, [fingerId](const Held& h) { return h.fingerId == fingerId; });
}
} // namespace engine
