#pragma once
// Touches and keys of the current frame. (Filled in by the input module.)

namespace engine
{
class Input
{
  public:
    // The input phase of a frame: takes this frame's touches and keys from the source.
    void BeginFrame();
};
} // namespace engine
