// SDL events into the engine's input source: the mouse as finger 0, touches under their own ids, positions in
// drawable pixels with y up (HiDPI scale included), keys by name, and nothing from synthetic or foreign events.

#include "engine/platform/SdlInputFeeder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using engine::KeyCode;
using engine::PointerEvent;
using engine::Vector2;

// Events go through the feeder into the shared queue, and Collect moves them from there into the
// two vectors that the tests check.
class SdlInputFeederTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A 540 x 960 point window on a display of scale 2.
        _feeder.SetSizes(540, 960, 1080, 1920);
    }
    // Both vectors are emptied first, so the checks see only what this call delivers.
    void Collect()
    {
        _pointers.clear();
        _keys.clear();
        _source->Collect(_pointers, _keys);
    }
    // SDL_Event is a union: motion and button events keep their position in different members, so
    // the one matching the type must be filled.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
            event.motion.state = SDL_BUTTON_LMASK;
        }
        else
        {
            event.button.x = x;
            event.button.y = y;
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
        }
        return event;
    }
    // SDL gives touch positions as fractions of the window, 0 to 1 with y down, not in points like
    // the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    // Must stay declared before the feeder, whose initialiser takes this pointer.
    std::shared_ptr<engine::QueuedInputSource> _source = std::make_shared<engine::QueuedInputSource>();
    engine::SdlInputFeeder _feeder{_source};
    std::vector<PointerEvent> _pointers;
    std::vector<KeyCode> _keys;
};

TEST_F(SdlInputFeederTest, MouseIsFingerZeroInPixelsWithYUp)
{
    EXPECT_TRUE(_feeder.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 900)));
    EXPECT_TRUE(_feeder.Feed(Mouse(SDL_MOUSEMOTION, 110, 800)));
    EXPECT_TRUE(_feeder.Feed(Mouse(SDL_MOUSEBUTTONUP, 110, 800)));
    Collect();
    ASSERT_EQ(_pointers.size(), 3u);
    EXPECT_EQ(_pointers[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(_pointers[0].fingerId, 0);
    // Scale 2 turns (100, 900) into (200, 1800); flipping y gives 1920 - 1800 = 120.
    EXPECT_EQ(_pointers[0].position, (Vector2{200.0f, 120.0f}));
    EXPECT_EQ(_pointers[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(_pointers[1].position, (Vector2{220.0f, 320.0f}));
    EXPECT_EQ(_pointers[2].kind, PointerEvent::Kind::Up);
}

TEST_F(SdlInputFeederTest, TouchesGetTheirOwnIdsAndTheirSyntheticMouseEventsAreDropped)
{
    _feeder.Feed(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f));
    // The same spot as the touch above in window points: 0.25 * 540 = 135 and 0.75 * 960 = 720.
    _feeder.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));
    _feeder.Feed(Finger(SDL_FINGERDOWN, 7002, 0.5f, 0.5f));
    _feeder.Feed(Finger(SDL_FINGERUP, 7001, 0.25f, 0.75f));
    // This finger never went down, so its motion must add no event.
    _feeder.Feed(Finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f));
    Collect();
    ASSERT_EQ(_pointers.size(), 3u);
    // Touch ids start at 1 because 0 belongs to the mouse. Finger 7001 keeps its 1 until it is
    // lifted, even after 7002 has taken 2.
    EXPECT_EQ(_pointers[0].fingerId, 1);
    // 0.25 * 1080 = 270, and with y flipped (1 - 0.75) * 1920 = 480.
    EXPECT_EQ(_pointers[0].position, (Vector2{270.0f, 480.0f}));
    EXPECT_EQ(_pointers[1].fingerId, 2);
    EXPECT_EQ(_pointers[2].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(_pointers[2].fingerId, 1);
}

TEST_F(SdlInputFeederTest, KeysMapByNameAndRepeatsAreDropped)
{
    _feeder.Feed(Key(SDLK_h));
    _feeder.Feed(Key(SDLK_s));
    _feeder.Feed(Key(SDLK_s, 1));
    _feeder.Feed(Key(SDLK_3));
    _feeder.Feed(Key(SDLK_F5));
    Collect();
    // Five key events leave three codes in the order pressed: the repeated S is dropped, and F5
    // gives no code.
    EXPECT_EQ(_keys, (std::vector<KeyCode>{KeyCode::H, KeyCode::S, KeyCode::Alpha3}));
}

TEST_F(SdlInputFeederTest, FocusLossCancelsHeldFingers)
{
    _feeder.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // No button-up is fed, so the cancel is what ends the held press.
    _feeder.FocusLost();
    Collect();
    ASSERT_EQ(_pointers.size(), 2u);
    EXPECT_EQ(_pointers[1].kind, PointerEvent::Kind::Cancel);
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    // The return value tells whether the feeder took the event; a window event is left to the
    // caller.
    EXPECT_FALSE(_feeder.Feed(other));
}
} // namespace
