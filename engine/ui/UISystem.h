#pragma once
// The interface toolkit's per-world state. (Filled in by the interface module.)

namespace engine
{
class Input;

class UISystem
{
  public:
    // After input: delivers taps to the interface.
    void ProcessInput(Input& input);
    // Before rendering: lays out canvases for the current screen size.
    void Layout();
};
} // namespace engine
