#pragma once
// The OpenGL 3.3 core renderer: instanced primitive meshes under a directional light with soft shadows, a
// sky/ground ambient darkened towards each mesh's foot, and a gentle per-object tint; highlight outlines, billboard
// particles, all multisampled (4x where the context allows), and the interface's draw lists on top. Needs a
// current context (see Window); owns its GL objects.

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
    // Draw calls of the last DrawScene's picture, and of its shadow map (none while the casters stand still).
    [[nodiscard]] int LastDrawCalls() const { return _drawCalls; }
    [[nodiscard]] int LastShadowDrawCalls() const { return _shadowDrawCalls; }

  private:
    struct State;
    // the scene's passes
    void UploadInstances(const RenderFrame& frame);
    void DrawShadowMap(const RenderFrame& frame, const Matrix4x4& lightViewProjection);
    void DrawParticles(const RenderFrame& frame, const Matrix4x4& viewProjection);

    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
    int _drawCalls = 0;
    int _shadowDrawCalls = 0;
};
} // namespace engine
