#pragma once
// The drawing surface of the interface: one Dear ImGui context used only for its draw lists and its font
// atlas (DejaVu Sans baked at a few sizes), never for widgets. Owned by the desktop loop.

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace engine
{
class GlRenderer;

class InterfacePainter
{
  public:
    // The font the interface uses; the painter refuses to start without it (a missing font would abort).
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // nullptr (with a log line) when the font file is missing or unreadable.
    [[nodiscard]] static std::unique_ptr<InterfacePainter> Create(
        GlRenderer& renderer, const std::filesystem::path& fontPath = DefaultFontPath);
    ~InterfacePainter();
    InterfacePainter(const InterfacePainter&) = delete;
    InterfacePainter& operator=(const InterfacePainter&) = delete;

    // Starts a frame on a drawable of width x height pixels. Coordinates are pixels, (0, 0) top left.
    void Begin(int width, int height, float deltaSeconds);
    // Ends the frame; the draw data lives until the next Begin.
    [[nodiscard]] const ImDrawData& End();

    // drawing (pixels, top-left origin)
    void FillRect(Vector2 min, Vector2 max, Color color, float rounding = 0.0f);
    void StrokeRect(Vector2 min, Vector2 max, Color color, float rounding, float thickness);
    // Any four corners in order (the interface's rotated or perspective quads).
    void FillQuad(const Vector2 (&corners)[4], Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    // A pie from the top, clockwise, filling the given fraction of the circle.
    void FillRadial(Vector2 centre, float radius, float fraction, Color color);
    void Text(Vector2 topLeft, float sizePixels, Color color, std::string_view text);
    [[nodiscard]] Vector2 MeasureText(float sizePixels, std::string_view text) const;
    void PushClip(Vector2 min, Vector2 max);
    void PopClip();

    [[nodiscard]] ImDrawList& List();

  private:
    InterfacePainter() = default;
    [[nodiscard]] ImFont* FontFor(float sizePixels) const;

    ImGuiContext* _context = nullptr;
    static constexpr int FontSizeCount = 6;
    static constexpr float FontSizes[FontSizeCount] = {14.0f, 20.0f, 28.0f, 40.0f, 56.0f, 80.0f};
    ImFont* _fonts[FontSizeCount] = {};
};
} // namespace engine
