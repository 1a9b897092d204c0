#pragma once
// The renderer's offscreen targets, owned by GlRenderer: a multisampled colour and depth target the scene is drawn
// into and resolved from (smooth edges whatever the window's own format), and the depth map of the light that the
// scene's shadows are read from. Both need a current context.

#include <memory>

namespace engine
{
class GlMultisampleTarget
{
  public:
    // Up to `samples` samples per pixel (fewer where the context allows fewer); nullptr (and one log line) when
    // the context cannot multisample at all.
    [[nodiscard]] static std::unique_ptr<GlMultisampleTarget> Create(int samples);
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Makes the target current for drawing at this size (re-made when the size changes); false when the driver
    // refuses the size, and drawing then goes to the window directly.
    bool Bind(int width, int height);
    // Resolves the samples into the window's back buffer and makes the window current again.
    void Resolve() const;
    [[nodiscard]] int Samples() const { return _samples; }

  private:
    explicit GlMultisampleTarget(int samples) : _samples(samples) {}

    int _samples = 0;
    int _width = 0;
    int _height = 0;
    bool _complete = false;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
};

class GlShadowMap
{
  public:
    // A square depth map of `size` texels; nullptr (and one log line) when the driver cannot make it.
    [[nodiscard]] static std::unique_ptr<GlShadowMap> Create(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Makes the map current for drawing and clears it.
    void Begin() const;
    // Binds the map for reading with depth comparison on texture unit `unit`.
    void BindTexture(int unit) const;
    [[nodiscard]] int Size() const { return _size; }

  private:
    explicit GlShadowMap(int size) : _size(size) {}

    int _size = 0;
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
};
} // namespace engine
