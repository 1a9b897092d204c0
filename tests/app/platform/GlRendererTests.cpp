// Renders hand-made frames offscreen (Mesa, no display) and checks the pixels: lighting, shadows, smoothed
// edges, the hit flash, outlines, particles and interface text.

#include "engine/platform/GlRenderer.h"
#include "engine/platform/InterfacePainter.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
using engine::Color;
using engine::Matrix4x4;
using engine::MeshKind;
using engine::Picture;
using engine::Quaternion;
using engine::Vector3;

constexpr int Width = 160;
constexpr int Height = 240;

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb At(const Picture& picture, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

class GlRendererTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        engine::Window::UseOffscreenDriver();
        ASSERT_TRUE(engine::Window::StartVideo()) << SDL_GetError();
        window = engine::Window::Create({"test", Width, Height});
        ASSERT_NE(window, nullptr);
        renderer = engine::GlRenderer::Create();
        ASSERT_NE(renderer, nullptr);
        painter = engine::InterfacePainter::Create(*renderer);
        ASSERT_NE(painter, nullptr);
    }
    static void TearDownTestSuite()
    {
        painter.reset();
        renderer.reset();
        window.reset();
        SDL_Quit();
    }

    // A camera 6 units behind the origin looking along +z.
    static engine::RenderFrame Frame()
    {
        engine::RenderFrame frame;
        // World to GL eye space for a camera at z = -6 with no rotation: move, then mirror z.
        frame.view = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
                     Matrix4x4::TRS({0.0f, 0.0f, 6.0f}, Quaternion::Identity(), Vector3::One());
        frame.projection = Matrix4x4::Perspective(60.0f, static_cast<float>(Width) / Height, 0.3f, 100.0f);
        frame.clearColor = Color::FromRgb(0x000000);
        frame.lightDirection = Vector3{0.0f, 0.0f, -1.0f};
        return frame;
    }
    static void AddCube(engine::RenderFrame& frame, Vector3 position, Color color, float size = 1.0f)
    {
        frame.Add(MeshKind::Cube, Matrix4x4::TRS(position, Quaternion::Identity(), Vector3::One() * size), color);
    }
    static Picture Render(const engine::RenderFrame& frame)
    {
        renderer->DrawScene(frame, Width, Height);
        return renderer->ReadPixels(Width, Height);
    }

    static inline std::unique_ptr<engine::Window> window;
    static inline std::unique_ptr<engine::GlRenderer> renderer;
    static inline std::unique_ptr<engine::InterfacePainter> painter;
};

TEST_F(GlRendererTest, LitCubeShowsItsColourInTheMiddleAndClearColourAround)
{
    engine::RenderFrame frame = Frame();
    AddCube(frame, Vector3::Zero(), Color::FromRgb(0xE04030));
    const Picture picture = Render(frame);
    const Rgb centre = At(picture, Width / 2, Height / 2);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 110);
    EXPECT_LT(centre.b, 90);
    const Rgb corner = At(picture, 2, 2);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
}

TEST_F(GlRendererTest, ACubeCastsASoftShadowOnTheWallBehindIt)
{
    engine::RenderFrame frame = Frame();
    // Light from the camera's side, up and to the left: the shadow falls right of and below the cube.
    frame.lightDirection = Vector3{-0.5f, 0.3f, -1.0f}.Normalized();
    frame.Add(MeshKind::Cube, Matrix4x4::TRS({0.0f, 0.0f, 2.0f}, Quaternion::Identity(), {8.0f, 8.0f, 0.2f}),
              Color::FromRgb(0xC0C0C0));
    AddCube(frame, Vector3::Zero(), Color::FromRgb(0xC0C0C0));
    const Picture picture = Render(frame);
    // The wall at (1.2, -0.7) lies in the cube's shadow; the same spot mirrored to the left is lit.
    const Rgb shadowed = At(picture, 111, 138);
    const Rgb lit = At(picture, 48, 138);
    EXPECT_LT(shadowed.r, lit.r * 0.8) << shadowed.r << " vs " << lit.r;
    // Ambient light still reaches the shadow.
    EXPECT_GT(shadowed.r, 40);
    // Soft: between the full shadow and the lit wall, the edge passes through shades in between.
    int between = 0;
    for (int x = 100; x < 140; ++x)
    {
        const int r = At(picture, x, 138).r;
        between += r > shadowed.r + 8 && r < lit.r - 8 ? 1 : 0;
    }
    EXPECT_GE(between, 1);
}

TEST_F(GlRendererTest, EdgesAreSmoothedByMultisampling)
{
    engine::RenderFrame frame = Frame();
    frame.ambientSky = Color::FromRgb(0x000000);
    frame.ambientGround = Color::FromRgb(0x000000);
    frame.lightColor = Color::FromRgb(0xFFFFFF);
    frame.Add(MeshKind::Cube,
              Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(0.0f, 0.0f, 30.0f), Vector3::One() * 2.0f),
              Color::FromRgb(0xFFFFFF));
    const Picture picture = Render(frame);
    // A flat white face on black: without smoothing every pixel is one or the other.
    int mixed = 0;
    for (int y = 0; y < Height; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            const int r = At(picture, x, y).r;
            mixed += r > 40 && r < 210 ? 1 : 0;
        }
    }
    EXPECT_GT(mixed, 100);
}

TEST_F(GlRendererTest, ThousandsOfCubesCostOneDrawCallPerMesh)
{
    engine::RenderFrame frame = Frame();
    for (int i = 0; i < 4000; ++i)
    {
        AddCube(frame, {static_cast<float>(i % 64) * 0.1f - 3.2f, static_cast<float>(i / 64) * 0.1f - 3.2f, 4.0f},
                Color::FromRgb(0x40A040), 0.08f);
    }
    frame.Add(MeshKind::Sphere, Matrix4x4::Identity(), Color::White());
    (void)Render(frame);
    EXPECT_EQ(renderer->LastDrawCalls(), 2);
    EXPECT_LE(renderer->LastShadowDrawCalls(), 2);
}

TEST_F(GlRendererTest, AFrameThatOutgrowsTheInstanceStoreStillDrawsWhatItUploadedFirst)
{
    engine::RenderFrame frame = Frame();
    AddCube(frame, Vector3::Zero(), Color::FromRgb(0xE04040));
    // Far more spheres than any frame before, out of view: the store must grow after the cube's upload.
    for (int i = 0; i < 8000; ++i)
    {
        frame.Add(MeshKind::Sphere,
                  Matrix4x4::TRS({static_cast<float>(i % 100) * 0.01f, 40.0f, 4.0f}, Quaternion::Identity(),
                                 Vector3::One() * 0.01f),
                  Color::White());
    }
    const Picture picture = Render(frame);
    const Rgb centre = At(picture, Width / 2, Height / 2);
    EXPECT_GT(centre.r, 120);
    EXPECT_LT(centre.g, 90);
}

TEST_F(GlRendererTest, FlashColourAboveOneDrawsBrighterThanTheMaterial)
{
    engine::RenderFrame frame = Frame();
    AddCube(frame, {-1.2f, 0.0f, 0.0f}, Color{0.4f, 0.3f, 0.2f, 1.0f});
    AddCube(frame, {1.2f, 0.0f, 0.0f}, Color{0.4f, 0.3f, 0.2f, 1.0f} * 3.0f);
    const Picture picture = Render(frame);
    const Rgb plain = At(picture, Width / 2 - 30, Height / 2);
    const Rgb flashed = At(picture, Width / 2 + 30, Height / 2);
    EXPECT_GT(flashed.r, plain.r + 60);
    EXPECT_GT(flashed.g, plain.g + 60);
}

TEST_F(GlRendererTest, OutlineShowsAsARimAroundTheObject)
{
    engine::RenderFrame frame = Frame();
    AddCube(frame, Vector3::Zero(), Color::FromRgb(0x2040E0));
    frame.outlines[static_cast<std::size_t>(MeshKind::Cube)].push_back(
        {Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3::One() * 1.3f), Color::FromRgb(0xFFFF00), {}});
    const Picture picture = Render(frame);
    // The cube spans about +-20 pixels around the centre at this distance; the rim lies just outside it.
    const Rgb inside = At(picture, Width / 2, Height / 2);
    const Rgb rim = At(picture, Width / 2 + 24, Height / 2);
    EXPECT_GT(inside.b, inside.r);
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 200);
    EXPECT_LT(rim.b, 60);
}

TEST_F(GlRendererTest, ParticlesDrawAsRoundBillboards)
{
    engine::RenderFrame frame = Frame();
    frame.particles.push_back({Vector3::Zero(), 1.0f, Color::FromRgb(0x00FF00)});
    const Picture picture = Render(frame);
    EXPECT_GT(At(picture, Width / 2, Height / 2).g, 200);
    // The quad's corner is outside the round particle.
    EXPECT_EQ(At(picture, Width / 2 + 18, Height / 2 + 18).g, 0);
}

TEST_F(GlRendererTest, InterfaceDrawsOverTheSceneWithText)
{
    engine::RenderFrame frame = Frame();
    AddCube(frame, Vector3::Zero(), Color::FromRgb(0xE04030), 3.0f);
    renderer->DrawScene(frame, Width, Height);
    painter->Begin(Width, Height, 1.0f / 60.0f);
    painter->FillRect({10.0f, 10.0f}, {150.0f, 60.0f}, Color::FromRgb(0xFFFFFF), 8.0f);
    painter->Text({20.0f, 20.0f}, 28.0f, Color::FromRgb(0x000000), "Gold 125");
    painter->FillRadial({80.0f, 180.0f}, 30.0f, 0.75f, Color::FromRgb(0x0000FF));
    renderer->DrawInterface(painter->End());
    const Picture picture = renderer->ReadPixels(Width, Height);

    int dark = 0;
    for (int y = 20; y < 50; ++y)
    {
        for (int x = 20; x < 140; ++x)
        {
            const Rgb p = At(picture, x, y);
            dark += p.r + p.g + p.b < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100) << "text pixels in the white panel";
    EXPECT_EQ(At(picture, 145, 15).r, 255);
    // Three quarters of the pie, clockwise from the top: the lower right is filled, the upper left is not.
    EXPECT_GT(At(picture, 95, 195).b, 200);
    EXPECT_LT(At(picture, 65, 165).b, 100);
}
} // namespace
