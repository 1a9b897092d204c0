/*
 * Turns a stream of pointer events into the list of touches for one frame. BeginFrame first ages
 * the touches of the last frame, then replays the events held back earlier, followed by the new
 * ones from the source. Apply either changes the touch of that finger or puts the event back into
 * _deferred for the next frame. SetSource uses the same queue to cancel the touches of the old
 * source.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace engine
{
void Input::SetSource(std::shared_ptr<InputSource> source)
{
    _source = std::move(source);
    // Events still waiting from the old source are dropped, since the cancels queued below end its
    // touches instead.
    _deferred.clear();
    for (Touch& touch : _touches)
    {
        if (touch.phase != TouchPhase::Ended)
        {
            _deferred.push_back({PointerEvent::Kind::Cancel, touch.fingerId, touch.position});
        }
    }
}

void Input::BeginFrame()
{
    // Last frame's lifted fingers are gone; the others stand still until an event says otherwise.
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& touch : _touches)
    {
        // Began must not last past its frame, and the movement restarts at zero because MoveTo
        // adds to it.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }

    _keysDown.clear();
    _scratch.clear();
    // The held-back events come first in _scratch and the source appends after them. _scratch is
    // cleared before the swap so that _deferred starts empty.
    _scratch.swap(_deferred);
    if (_source)
    {
        _source->Collect(_scratch, _keysDown);
    }

    // Once one event of a finger is held back, every later event of that finger waits too, keeping their order.
    std::vector<int> heldBack;
    for (const PointerEvent& event : _scratch)
    {
        if (std::find(heldBack.begin(), heldBack.end(), event.fingerId) != heldBack.end())
        {
            _deferred.push_back(event);
            continue;
        }
        Apply(event, heldBack, _deferred);
    }
}

void Input::Apply(const PointerEvent& event, std::vector<int>& heldBack, std::vector<PointerEvent>& deferred)
{
    Touch* touch = Find(event.fingerId);
    const auto holdBack = [&] {
        heldBack.push_back(event.fingerId);
        deferred.push_back(event);
    };
    switch (event.kind)
    {
    case PointerEvent::Kind::Down:
        if (touch == nullptr)
        {
            _touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
        }
        else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled)
        {
            // The finger came down again while its old touch still shows its end, so the new press
            // waits until BeginFrame has removed that touch.
            holdBack();
        }
        else
        {
            MoveTo(*touch, event.position);
        }
        break;
    case PointerEvent::Kind::Move:
        if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled)
        {
            break;
        }
        MoveTo(*touch, event.position);
        break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
        if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled)
        {
            break;
        }
        if (touch->phase == TouchPhase::Began)
        {
            // With Down, Up, Down in one frame, the first frame shows Began, the second Ended and
            // the third Began again.
            holdBack();
            break;
        }
        if (event.kind == PointerEvent::Kind::Up)
        {
            // Added rather than assigned, because moves earlier in this frame have already
            // contributed to the delta.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
        }
        else
        {
            touch->phase = TouchPhase::Cancelled;
        }
        break;
    }
}

void Input::MoveTo(Touch& touch, Vector2 position)
{
    touch.deltaPosition = touch.deltaPosition + (position - touch.position);
    touch.position = position;
    // A move in the same frame as the press updates the position but must not hide Began.
    if (touch.phase != TouchPhase::Began)
    {
        // A finger that came back to where it stood last frame has not moved.
        touch.phase = touch.deltaPosition != Vector2{} ? TouchPhase::Moved : TouchPhase::Stationary;
    }
}

Touch Input::GetTouch(int index) const
{
    if (index < 0 || index >= TouchCount())
    {
        Log::Error("Input: touch index " + std::to_string(index) + " is out of range (" + std::to_string(TouchCount()) +
                   " touches)");
        return Touch{};
    }
    return _touches[static_cast<std::size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const
{
    const auto it =
        std::find_if(_touches.begin(), _touches.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it != _touches.end() ? &*it : nullptr;
}

Touch* Input::Find(int fingerId)
{
    return const_cast<Touch*>(static_cast<const Input*>(this)->FindTouch(fingerId));
}

bool Input::GetKeyDown(KeyCode key) const
{
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}
} // namespace engine
