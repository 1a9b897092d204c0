#pragma once
// Draws the interface toolkit's state with the painter: every visible element in the toolkit's draw order
// (images with their fill, texts with their size, alignment and colour tags, controls shaded like a mobile
// game's), alpha from the canvas groups. Hit testing stays in the toolkit; this only reads its results.

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Image;
class InterfacePainter;
class Text;
class World;

class InterfaceDrawer
{
  public:
    // Draws onto a painter frame of width x height pixels.
    void Draw(World& world, InterfacePainter& painter, int width, int height);
    // Elements drawn by the last Draw.
    [[nodiscard]] int LastElementCount() const { return _drawn; }

    // A run of text in one colour, from the rich-text tags <color=#rrggbb[aa]>, </color>, <b>, </b>.
    struct Run
    {
        std::string text;
        Color color;
    };
    [[nodiscard]] static std::vector<Run> ParseRichText(std::string_view text, Color base);

  private:
    void DrawImage(const Image& image, InterfacePainter& painter, int width, int height);
    void DrawText(const Text& text, InterfacePainter& painter, int height);

    int _drawn = 0;
};
} // namespace engine
