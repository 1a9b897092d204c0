#pragma once
// Reads the world's render data (the main camera, mesh renderers, highlights, particles) into a RenderFrame
// for the GL renderer. Keeps its lists between frames so that a still scene allocates nothing.

#include "engine/platform/RenderFrame.h"

namespace engine
{
class World;

class SceneGatherer
{
  public:
    // Fills the frame for a drawable of width x height pixels.
    void Gather(World& world, RenderFrame& frame, int width, int height);
};
} // namespace engine
