#pragma once
// Reads the world's render data (the main camera, the mesh renderers with their highlights, the particles) from
// the run's RenderRegistry into a RenderFrame for the GL renderer. Renderers outside the camera's view are left
// out; the lists are kept between frames so that a still scene allocates nothing.

#include "engine/platform/RenderFrame.h"
#include "engine/render/RenderRegistry.h"

#include <vector>

namespace engine
{
class World;

class SceneGatherer
{
  public:
    // Fills the frame for a drawable of width x height pixels.
    void Gather(World& world, RenderFrame& frame, int width, int height);
    // Renderers registered and renderers in view at the last Gather.
    [[nodiscard]] int LastRegistered() const { return _registered; }
    [[nodiscard]] int LastVisible() const { return _visible; }

  private:
    std::vector<RenderItem> _items;
    int _registered = 0;
    int _visible = 0;
};
} // namespace engine
