/*
 * Draws shapes and text by appending them to Dear ImGui's foreground draw list, without opening a
 * window. Create makes the context, bakes one font per size into an atlas and hands that to the
 * renderer as a texture. Each frame then runs Begin, the drawing calls and End, which returns the
 * finished draw data. Text and MeasureText pick their font through the same function, so measured
 * widths match what is drawn.
 */
#include "engine/platform/InterfacePainter.h"

#include "engine/core/Log.h"
#include "engine/platform/GlRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine
{
namespace
{
ImU32 Pack(Color c)
{
    // Clamping matters because the channels are packed by shifting, where a value above 255 would
    // spill into its neighbour. 0.5 becomes 128.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

ImVec2 Im(Vector2 v)
{
    return {v.x, v.y};
}
} // namespace

std::unique_ptr<InterfacePainter> InterfacePainter::Create(GlRenderer& renderer, const std::filesystem::path& fontPath)
{
    // Dear ImGui asserts (and aborts) on a font it cannot open, so check the file ourselves first.
    std::ifstream probe(fontPath, std::ios::binary);
    if (!probe.good())
    {
        Log::Error("The interface font is missing: " + fontPath.string() + ".");
        return nullptr;
    }
    probe.close();

    // Owned from here on, so a failed font load below also destroys the context through the
    // destructor.
    std::unique_ptr<InterfacePainter> painter(new InterfacePainter());
    painter->_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(painter->_context);
    ImGuiIO& io = ImGui::GetIO();
    // Stops Dear ImGui from writing its settings and log files into the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    const std::string path = fontPath.string();
    for (int i = 0; i < FontSizeCount; ++i)
    {
        painter->_fonts[i] = io.Fonts->AddFontFromFileTTF(path.c_str(), FontSizes[i], &config);
        if (painter->_fonts[i] == nullptr)
        {
            Log::Error("The interface font could not be loaded: " + path + ".");
            return nullptr;
        }
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas, so all fonts have to be added before it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(renderer.SetFontTexture(pixels, width, height)));
    // Frees the memory that pixels points to, so the upload must come first.
    io.Fonts->ClearTexData();
    return painter;
}

InterfacePainter::~InterfacePainter()
{
    if (_context != nullptr)
    {
        ImGui::DestroyContext(_context);
    }
}

void InterfacePainter::Begin(int width, int height, float deltaSeconds)
{
    // Dear ImGui's current context is global state; setting it here and in End keeps the frame on
    // this painter's own context.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // Dear ImGui expects a time step above zero, so a first or paused frame counts as a sixtieth
    // of a second.
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    ImGui::NewFrame();
}

const ImDrawData& InterfacePainter::End()
{
    ImGui::SetCurrentContext(_context);
    ImGui::Render();
    return *ImGui::GetDrawData();
}

ImDrawList& InterfacePainter::List()
{
    return *ImGui::GetForegroundDrawList();
}

ImFont* InterfacePainter::FontFor(float sizePixels) const
{
    // The sizes ascend, so this finds the smallest font of at least 90 % of the wanted size: 30
    // pixels uses the 28 font, 32 needs 28.8 and uses 40. Beyond the largest font, that one is
    // scaled up.
    for (int i = 0; i < FontSizeCount; ++i)
    {
        if (FontSizes[i] >= sizePixels * 0.9f)
        {
            return _fonts[i];
        }
    }
    return _fonts[FontSizeCount - 1];
}

void InterfacePainter::FillRect(Vector2 min, Vector2 max, Color color, float rounding)
{
    List().AddRectFilled(Im(min), Im(max), Pack(color), rounding);
}

void InterfacePainter::StrokeRect(Vector2 min, Vector2 max, Color color, float rounding, float thickness)
{
    List().AddRect(Im(min), Im(max), Pack(color), rounding, 0, thickness);
}

void InterfacePainter::FillQuad(const Vector2 (&corners)[4], Color color)
{
    List().AddQuadFilled(Im(corners[0]), Im(corners[1]), Im(corners[2]), Im(corners[3]), Pack(color));
}

void InterfacePainter::FillCircle(Vector2 centre, float radius, Color color)
{
    List().AddCircleFilled(Im(centre), radius, Pack(color), 0);
}

void InterfacePainter::FillRadial(Vector2 centre, float radius, float fraction, Color color)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    constexpr float Pi = 3.14159265358979f;
    ImDrawList& list = List();
    // Quarter pieces at most, so each filled path stays convex.
    float from = 0.0f;
    // A fraction of 0.6 is drawn as pieces of 0.25, 0.25 and 0.1.
    while (from < fraction)
    {
        const float to = std::min(fraction, from + 0.25f);
        // With y pointing down, minus a quarter turn is the top and growing angles run clockwise.
        const float a0 = -Pi * 0.5f + 2.0f * Pi * from;
        const float a1 = -Pi * 0.5f + 2.0f * Pi * to;
        list.PathLineTo(Im(centre));
        list.PathArcTo(Im(centre), radius, a0, a1, std::max(2, static_cast<int>(48.0f * (to - from))));
        list.PathFillConvex(Pack(color));
        from = to;
    }
}

void InterfacePainter::Text(Vector2 topLeft, float sizePixels, Color color, std::string_view text)
{
    if (text.empty())
    {
        return;
    }
    // The end pointer is passed because a string_view need not end in a zero.
    List().AddText(FontFor(sizePixels), sizePixels, Im(topLeft), Pack(color), text.data(), text.data() + text.size());
}

Vector2 InterfacePainter::MeasureText(float sizePixels, std::string_view text) const
{
    const ImVec2 size =
        FontFor(sizePixels)->CalcTextSizeA(sizePixels, 1e9f, 0.0f, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

void InterfacePainter::PushClip(Vector2 min, Vector2 max)
{
    // The new clip is cut down to the one already in force. Each push needs its PopClip before the
    // frame ends.
    List().PushClipRect(Im(min), Im(max), true);
}

void InterfacePainter::PopClip()
{
    List().PopClipRect();
}
} // namespace engine
