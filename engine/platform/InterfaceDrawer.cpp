/*
 * Walks the interface's draw order and turns each visible graphic into painter calls, so it has to
 * run between the painter's Begin and End. Draw sends images to DrawImage and texts to DrawText;
 * both turn screen corners with y up into painter pixels with y down. DrawText first has
 * ParseRichText cut the string into coloured runs, then sorts the runs into lines and places each
 * line by the text's alignment.
 */
#include "engine/platform/InterfaceDrawer.h"

#include "engine/platform/InterfacePainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine
{
namespace
{
// Screen pixels have y up; the painter's have y down.
Vector2 Flip(Vector2 p, int height)
{
    // In a frame 720 pixels high, a y of 700 near the top becomes 20.
    return {p.x, static_cast<float>(height) - p.y};
}

// Expects corners 0 to 1 and 2 to 3 to be the vertical edges, which makes 0 and 2 opposite
// corners. Half a pixel of slant is allowed; a quarter turn fails the test and is drawn as a quad.
bool IsAxisAligned(const std::array<Vector2, 4>& c)
{
    constexpr float Tolerance = 0.5f;
    return std::fabs(c[0].x - c[1].x) < Tolerance && std::fabs(c[2].x - c[3].x) < Tolerance &&
           std::fabs(c[1].y - c[2].y) < Tolerance && std::fabs(c[0].y - c[3].y) < Tolerance;
}

// Pixels per canvas unit of an element as drawn now (canvas scale, popup scale, world-space distance).
float PixelsPerUnit(const RectTransform& rect)
{
    const auto& c = rect.ScreenCorners();
    const float localHeight = rect.LocalRect().height;
    if (localHeight <= 1e-4f)
    {
        return 1.0f;
    }
    // The edge from corner 0 to 1 is the element's height on screen: 50 units drawn 100 pixels
    // tall give 2. An element of almost no height returned 1 above, which avoids dividing by zero.
    return (c[1] - c[0]).Magnitude() / localHeight;
}

Color Shade(Color c, float factor)
{
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
} // namespace

// Scans once, collecting characters until the colour changes. The open colours form a stack with
// the base at the bottom, so nested tags return to the colour around them. A tag that is not
// recognised, or a '<' that is never closed, stays in the text as written.
std::vector<InterfaceDrawer::Run> InterfaceDrawer::ParseRichText(std::string_view text, Color base)
{
    std::vector<Run> runs;
    std::vector<Color> colours{base};
    std::string current;
    const auto flush = [&] {
        // Skipping empty text means that neighbouring tags leave no empty runs behind.
        if (!current.empty())
        {
            runs.push_back({current, colours.back()});
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '<')
        {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos)
            {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // Bold tags are dropped without ending the run, so "a<b>b</b>" becomes the single
                // run "ab".
                if (tag == "b" || tag == "/b")
                {
                    i = close + 1;
                    continue;
                }
                if (tag == "/color")
                {
                    flush();
                    // The base colour is never popped, so a surplus closing tag changes nothing
                    // and back() stays valid.
                    if (colours.size() > 1)
                    {
                        colours.pop_back();
                    }
                    i = close + 1;
                    continue;
                }
                // The prefix is 7 characters, so a length of 13 means six hex digits and 15 means
                // eight.
                if (tag.starts_with("color=#") && (tag.size() == 13 || tag.size() == 15))
                {
                    unsigned value = 0;
                    const std::string_view hex = tag.substr(7);
                    const auto [end, code] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
                    // Every digit must have been read: "12345g" stops at the g, and the whole tag
                    // is then kept as text.
                    if (code == std::errc() && end == hex.data() + hex.size())
                    {
                        flush();
                        // With eight digits the lowest byte is the alpha and the shift removes it:
                        // ff000080 gives ff0000 with alpha 128/255, about 0.5. Six digits take the
                        // alpha of the base.
                        Color c = hex.size() == 6
                                      ? Color::FromRgb(value, base.a)
                                      : Color::FromRgb(value >> 8, static_cast<float>(value & 0xFFu) / 255.0f);
                        colours.push_back(c);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

void InterfaceDrawer::Draw(World& world, InterfacePainter& painter, int width, int height)
{
    _drawn = 0;
    for (const Ref<Graphic>& ref : world.UI().DrawOrder())
    {
        const Graphic* graphic = ref.Get();
        if (graphic == nullptr || !graphic->IsVisible() || graphic->EffectiveAlpha() <= 0.0f)
        {
            continue;
        }
        // A graphic that is neither an image nor a text is passed over and not counted.
        if (const auto* image = dynamic_cast<const Image*>(graphic))
        {
            DrawImage(*image, painter, width, height);
            ++_drawn;
        }
        else if (const auto* text = dynamic_cast<const Text*>(graphic))
        {
            DrawText(*text, painter, height);
            ++_drawn;
        }
    }
}

void InterfaceDrawer::DrawImage(const Image& image, InterfacePainter& painter, int width, int height)
{
    const RectTransform* rect = image.GetRectTransform();
    if (rect == nullptr)
    {
        return;
    }
    Color color = image.color;
    color.a = image.EffectiveAlpha();
    // A control's own picture: dimmed when it cannot be used, darker while held, with a bevel under it.
    const Selectable* control = image.GetGameObject().GetComponent<Selectable>();
    if (control != nullptr)
    {
        // Tested before the pressed state, so a control that cannot be used keeps its dimmed look
        // even while held.
        if (!control->IsInteractable())
        {
            color = Shade(color, 0.6f);
            color.a *= 0.8f;
        }
        else if (control->IsPressed())
        {
            color = Shade(color, 0.85f);
        }
    }
    const std::array<Vector2, 4> c = image.FilledScreenCorners();
    const Vector2 quad[4] = {Flip(c[0], height), Flip(c[1], height), Flip(c[2], height), Flip(c[3], height)};
    // Turned or skewed images are filled as plain quads, without rounding or bevel, since the
    // painter's rectangles are upright.
    if (!IsAxisAligned(c))
    {
        painter.FillQuad(quad, color);
        return;
    }
    // Flipping y swaps top and bottom, so the smaller and larger values are picked anew from two
    // opposite corners.
    const Vector2 min{std::min(quad[0].x, quad[2].x), std::min(quad[0].y, quad[2].y)};
    const Vector2 max{std::max(quad[0].x, quad[2].x), std::max(quad[0].y, quad[2].y)};
    if (max.x - min.x < 0.5f || max.y - min.y < 0.5f)
    {
        return;
    }
    // Rounded corners give the soft, chunky look of a phone game; small pieces stay square, and so does
    // whatever spans the screen's width (backdrops, full-screen cards, strips), whose corners are the screen's.
    const float unit = PixelsPerUnit(*rect);
    const bool screenWide = min.x <= 0.5f && max.x >= static_cast<float>(width) - 0.5f;
    // The radius is 12 canvas units, capped at half of each side so that opposite arcs cannot
    // overlap. At 2 pixels per unit, a 100 x 30 piece gets min(24, 50, 15) = 15.
    const float rounding = screenWide ? 0.0f : std::min({12.0f * unit, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    if (control != nullptr)
    {
        // The bevel is a darker copy moved down by 8 units, at least 2 pixels. It is drawn first,
        // so the face covers all of it but a strip along the bottom.
        const float bevel = std::max(2.0f, 8.0f * unit);
        painter.FillRect({min.x, min.y + bevel}, {max.x, max.y + bevel}, Shade(color, 0.65f), rounding);
    }
    painter.FillRect(min, max, color, rounding);
}

void InterfaceDrawer::DrawText(const Text& text, InterfacePainter& painter, int height)
{
    const RectTransform* rect = text.GetRectTransform();
    if (rect == nullptr || text.text.empty())
    {
        return;
    }
    const float size = static_cast<float>(text.fontSize) * PixelsPerUnit(*rect);
    if (size < 1.0f)
    {
        return;
    }
    Color base = text.color;
    base.a = text.EffectiveAlpha();
    const std::vector<Run> runs = ParseRichText(text.text, base);

    // Lines from explicit breaks; each line is a list of runs.
    std::vector<std::vector<Run>> lines(1);
    // Colours and line breaks are independent, so a run may span several lines and each piece
    // keeps the run's colour. "a\nb" puts "a" on this line and "b" on a new one; a break at the
    // very end still adds an empty line to the block's height.
    for (const Run& run : runs)
    {
        std::size_t start = 0;
        while (true)
        {
            const std::size_t br = run.text.find('\n', start);
            lines.back().push_back(
                {run.text.substr(start, br == std::string::npos ? std::string::npos : br - start), run.color});
            if (br == std::string::npos)
            {
                break;
            }
            lines.emplace_back();
            start = br + 1;
        }
    }

    const std::array<Vector2, 4>& c = rect->ScreenCorners();
    // Flips y in place: the larger screen y becomes the top. Text is laid out in the upright box
    // between corners 0 and 2, so it does not follow a rotation.
    const Vector2 min{std::min(c[0].x, c[2].x), height - std::max(c[0].y, c[2].y)};
    const Vector2 max{std::max(c[0].x, c[2].x), height - std::min(c[0].y, c[2].y)};
    const float lineHeight = size * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The alignment value counts row by row, three columns to a row: 5 gives column 2 and row 1,
    // right-aligned and vertically centred.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    float y = min.y;
    if (row == 1)
    {
        // Lines are not wrapped or clipped here, so a block taller than its box sticks out equally
        // above and below.
        y = (min.y + max.y - blockHeight) * 0.5f;
    }
    else if (row == 2)
    {
        y = max.y - blockHeight;
    }
    for (const std::vector<Run>& line : lines)
    {
        float lineWidth = 0.0f;
        for (const Run& run : line)
        {
            // The runs are measured together so that a line of several colours is aligned as one
            // piece.
            lineWidth += painter.MeasureText(size, run.text).x;
        }
        float x = min.x;
        if (column == 1)
        {
            x = (min.x + max.x - lineWidth) * 0.5f;
        }
        else if (column == 2)
        {
            x = max.x - lineWidth;
        }
        for (const Run& run : line)
        {
            // Glyphs start on whole pixels to stay sharp, while x itself keeps its fraction so
            // that rounding errors do not add up along the line.
            painter.Text({std::round(x), std::round(y)}, size, run.color, run.text);
            x += painter.MeasureText(size, run.text).x;
        }
        y += lineHeight;
    }
}
} // namespace engine
