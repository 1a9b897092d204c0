// The gatherer reads the render registry into per-mesh instance lists: what is in view only, the draw colour
// with the flash (also above 1), outline shells, particles, and the main camera's view.

#include "engine/platform/SceneGatherer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color;
using engine::MeshKind;
using engine::Vector3;

// The camera stands at z = -10 with no rotation and looks along +z, so meshes placed around the
// origin are ten units in front of it.
class SceneGathererTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        _world->SetScreenSize(540, 960);
        engine::GameObject* cameraObject = _world->CreateGameObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = Color::FromRgb(0x102030);
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    engine::MeshRenderer* AddMesh(MeshKind kind, Vector3 position, Color color, float scale = 1.0f)
    {
        engine::GameObject* object = _world->CreateGameObject("Mesh");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(Vector3::One() * scale);
        return object->AddComponent<engine::MeshRenderer>(kind, engine::Material::Create("Mat", color));
    }

    // Starts from an empty frame each time, so the lists hold only what this call gathered. The
    // size matches the screen size set in SetUp.
    engine::RenderFrame Gather()
    {
        engine::RenderFrame frame;
        _gatherer.Gather(_world.World(), frame, 540, 960);
        return frame;
    }

    testing_support::TestWorld _world;
    engine::SceneGatherer _gatherer;
};

TEST_F(SceneGathererTest, OnlyRenderersInViewAreListedByMesh)
{
    AddMesh(MeshKind::Cube, {0.0f, 0.0f, 0.0f}, Color::FromRgb(0xFF0000));
    AddMesh(MeshKind::Cube, {1.0f, 1.0f, 2.0f}, Color::FromRgb(0x00FF00));
    AddMesh(MeshKind::Sphere, {0.0f, -1.0f, 0.0f}, Color::White());
    // Behind the camera, far to the side, and beyond the far plane.
    AddMesh(MeshKind::Cube, {0.0f, 0.0f, -20.0f}, Color::White());
    AddMesh(MeshKind::Cube, {200.0f, 0.0f, 5.0f}, Color::White());
    AddMesh(MeshKind::Cube, {0.0f, 0.0f, 2000.0f}, Color::White());
    // Its centre is out of view, but the big cube reaches into it.
    AddMesh(MeshKind::Wedge, {12.0f, 0.0f, 0.0f}, Color::White(), 20.0f);

    const engine::RenderFrame frame = Gather();
    EXPECT_EQ(frame.meshes[static_cast<std::size_t>(MeshKind::Cube)].size(), 2u);
    EXPECT_EQ(frame.meshes[static_cast<std::size_t>(MeshKind::Sphere)].size(), 1u);
    // Scaled by 20 around x = 12, a unit-wide mesh reaches from x = 2 to x = 22. Culling by the
    // centre alone would lose it.
    EXPECT_EQ(frame.meshes[static_cast<std::size_t>(MeshKind::Wedge)].size(), 1u);
    // Registered counts culled renderers too: three in view, three out of view and the wedge.
    // Visible is two cubes, one sphere and the wedge.
    EXPECT_EQ(_gatherer.LastRegistered(), 7);
    EXPECT_EQ(_gatherer.LastVisible(), 4);
    EXPECT_FLOAT_EQ(frame.clearColor.b, Color::FromRgb(0x102030).b);
    // The two cubes stand at x = 0 and x = 1. Checking the sum leaves their order in the list
    // open. Index 0 is the cube's list here.
    EXPECT_FLOAT_EQ(frame.meshes[0][0].model.GetPosition().x + frame.meshes[0][1].model.GetPosition().x, 1.0f);
}

TEST_F(SceneGathererTest, FlashMixesTowardsColoursAboveOneAndOutlinesGrowByTheirWidth)
{
    engine::MeshRenderer* renderer = AddMesh(MeshKind::Cube, Vector3::Zero(), Color{0.2f, 0.2f, 0.2f, 1.0f}, 2.0f);
    renderer->SetHighlight(Color{3.0f, 3.0f, 3.0f, 1.0f}, 0.5f, Color::FromRgb(0xFFFF00), 0.1f);

    const engine::RenderFrame frame = Gather();
    const auto& cubes = frame.meshes[static_cast<std::size_t>(MeshKind::Cube)];
    ASSERT_EQ(cubes.size(), 1u);
    // Halfway from 0.2 to 3.0 is 0.2 + (3.0 - 0.2) * 0.5 = 1.6. A mix clamped to 1 would fail
    // here.
    EXPECT_FLOAT_EQ(cubes[0].color.r, 1.6f);
    const auto& outlines = frame.outlines[static_cast<std::size_t>(MeshKind::Cube)];
    ASSERT_EQ(outlines.size(), 1u);
    // A 2-unit cube with a 0.1 outline: a 2.2-unit shell.
    EXPECT_NEAR(outlines[0].model.At(0, 0), 2.2f, 1e-5f);
    // The width is added on both sides in world units, 2 + 2 * 0.1, and is not multiplied by the
    // object's own scale, which would give 2.4.
    EXPECT_NEAR(outlines[0].model.At(1, 1), 2.2f, 1e-5f);
    // Yellow has no blue; a flash mixed into the outline as well would raise this above zero.
    EXPECT_FLOAT_EQ(outlines[0].color.b, 0.0f);
}

TEST_F(SceneGathererTest, ParticlesOfPlayingEffectsAreListed)
{
    engine::GameObject* object = _world->CreateGameObject("Sparks");
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    // That burst came before burstCount was set, so its particles would add to the seven expected
    // below.
    effect->Clear(); // the burst of its activation
    effect->burstCount = 7;
    effect->Play();
    EXPECT_EQ(Gather().particles.size(), 7u);
}
} // namespace
