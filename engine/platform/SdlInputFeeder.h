#pragma once
// Turns the window's SDL events into the engine's input: the left mouse button as finger 0, touch-screen
// fingers under ids of their own (from 1), and keyboard keys (letters, digits, arrows and a few more),
// all queued on the world's input source. Positions become drawable pixels with y up.

#include "engine/input/QueuedInputSource.h"

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace engine
{
class SdlInputFeeder
{
  public:
    explicit SdlInputFeeder(std::shared_ptr<QueuedInputSource> source) : _source(std::move(source)) {}

    // Sizes for converting positions: the window in points and the drawable in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Takes the event if it is input; false otherwise.
    bool Feed(const SDL_Event& event);
    // The window lost focus: every finger is cancelled.
    void FocusLost() { _source->FocusLost(); }

  private:
    [[nodiscard]] Vector2 FromWindowPoint(int x, int y) const;
    [[nodiscard]] Vector2 FromNormalised(float x, float y) const;
    [[nodiscard]] int FingerIdFor(std::int64_t sdlFinger, bool create);

    std::shared_ptr<QueuedInputSource> _source;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    std::map<std::int64_t, int> _fingers;
    int _nextFinger = 1;
};
} // namespace engine
