#pragma once
// The OpenGL 3.3 core renderer: instanced primitive meshes with a directional light and soft ambient,
// highlight outlines, billboard particles, and the interface's draw lists on top. Needs a current context
// (see Window); owns its GL objects.

#include "engine/platform/PngFile.h"
#include "engine/platform/RenderFrame.h"

#include <cstdint>
#include <memory>

struct ImDrawData;

namespace engine
{
class GlRenderer
{
  public:
    // Compiles the shaders and uploads the meshes; nullptr (with a log line) when that fails.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears the target and draws the scene at the given drawable size.
    void DrawScene(const RenderFrame& frame, int width, int height);
    // Draws the interface over the scene. The font texture is the one uploaded by SetFontTexture.
    void DrawInterface(const ImDrawData& data);
    // Uploads the interface's font atlas (RGBA) and returns the id the draw lists refer to.
    [[nodiscard]] std::uintptr_t SetFontTexture(const unsigned char* rgba, int width, int height);
    // Ends the frame for the driver: the per-frame streams start over on fresh storage, the frame's commands are
    // submitted, and the CPU waits while the GPU is more than two frames behind, so retired storage is freed and
    // the time a frame costs shows in the loop. Call once a frame, before the swap.
    void EndFrame();
    // Reads back the current frame (before the swap), rows top to bottom.
    [[nodiscard]] Picture ReadPixels(int width, int height) const;
    // Draw calls issued by the last DrawScene.
    [[nodiscard]] int LastDrawCalls() const { return _drawCalls; }

  private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
    int _drawCalls = 0;
};
} // namespace engine
