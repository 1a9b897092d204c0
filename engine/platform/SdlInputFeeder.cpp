/*
 * Translates SDL mouse, touch and key events into calls on the input source. Feed picks the
 * handler by event type; positions go through one of two conversions into drawable pixels with y
 * counted upwards, and SDL's finger ids are swapped for small numbers. SetSizes supplies the scale
 * for those conversions, so it has to be called again when the window or drawable changes size.
 */
#include "engine/platform/SdlInputFeeder.h"

#include <SDL.h>

namespace engine
{
namespace
{
KeyCode MapKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
    {
        // Relies on the letters standing in unbroken order in both enumerations: SDLK_c is 2 past
        // SDLK_a and becomes A + 2. The digits below work the same way.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key)
    {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}
} // namespace

void SdlInputFeeder::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
{
    // Sizes of zero or less become 1, and an unknown window size gives a scale of 1, so nothing
    // divides by zero. An 800 wide window with a 1600 wide drawable scales x by 2.
    _drawableWidth = drawableWidth > 0 ? drawableWidth : 1;
    _drawableHeight = drawableHeight > 0 ? drawableHeight : 1;
    _scaleX = windowWidth > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    _scaleY = windowHeight > 0 ? static_cast<float>(_drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
}

Vector2 SdlInputFeeder::FromWindowPoint(int x, int y) const
{
    // SDL counts y down from the top. With a drawable height of 1200 and a scale of 2, window y
    // 100 becomes 1200 - 200 = 1000.
    return {static_cast<float>(x) * _scaleX, static_cast<float>(_drawableHeight) - static_cast<float>(y) * _scaleY};
}

Vector2 SdlInputFeeder::FromNormalised(float x, float y) const
{
    // SDL gives touch positions as shares of the window, so the window scale plays no part here: y
    // 0.25 at height 1200 becomes 900.
    return {x * static_cast<float>(_drawableWidth), (1.0f - y) * static_cast<float>(_drawableHeight)};
}

int SdlInputFeeder::FingerIdFor(std::int64_t sdlFinger, bool create)
{
    if (const auto found = _fingers.find(sdlFinger); found != _fingers.end())
    {
        return found->second;
    }
    // Only a finger going down may create an entry; a move or lift of an unknown finger gets -1
    // and is dropped by Feed.
    if (!create)
    {
        return -1;
    }
    const int id = _nextFinger++;
    _fingers.emplace(sdlFinger, id);
    return id;
}

bool SdlInputFeeder::Feed(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events below already carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
        {
            return true;
        }
        if (event.type == SDL_MOUSEBUTTONDOWN)
        {
            _source->MouseButtonDown(FromWindowPoint(event.button.x, event.button.y));
        }
        else
        {
            _source->MouseButtonUp(FromWindowPoint(event.button.x, event.button.y));
        }
        return true;
    case SDL_MOUSEMOTION:
        // Motion is passed on only while the left button is held, so plain hovering is not
        // reported.
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0)
        {
            _source->MouseMotion(FromWindowPoint(event.motion.x, event.motion.y));
        }
        return true;
    case SDL_FINGERDOWN:
        _source->FingerDown(FingerIdFor(event.tfinger.fingerId, true),
                            FromNormalised(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        if (const int id = FingerIdFor(event.tfinger.fingerId, false); id >= 0)
        {
            _source->FingerMove(id, FromNormalised(event.tfinger.x, event.tfinger.y));
        }
        return true;
    case SDL_FINGERUP:
        if (const int id = FingerIdFor(event.tfinger.fingerId, false); id >= 0)
        {
            _source->FingerUp(id, FromNormalised(event.tfinger.x, event.tfinger.y));
            _fingers.erase(event.tfinger.fingerId);
            if (_fingers.empty())
            {
                // Numbers restart once no finger is left. While one stays down they keep rising:
                // with 1 and 2 down, lifting 1 and touching again gives 3.
                _nextFinger = 1;
            }
        }
        return true;
    case SDL_KEYDOWN:
        // Holding a key makes SDL send repeated key-down events; only the first counts as a press.
        if (event.key.repeat == 0)
        {
            if (const KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None)
            {
                _source->KeyDown(key);
            }
        }
        return true;
    case SDL_KEYUP:
        return true;
    default:
        // False marks event types not dealt with here; the others return true even when the event
        // was ignored.
        return false;
    }
}
} // namespace engine
