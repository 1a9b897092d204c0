/*
 * Follows a hit flash over time on a small body with two renderers and three materials. The first
 * frame stores the resting materials, a trigger swaps in brightened copies at once, and stepping
 * the world then runs the hold, the fade and the return. The timing checks leave a margin around
 * each phase, so changed durations in the effect may need new step lengths here.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/grid/HitFlashEffect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color;
using engine::MaterialPtr;
using Velmora::HitFlashEffect;

// A fixed frame length keeps the timing repeatable: 0.15 seconds is about nine frames.
constexpr float Frame = 1.0f / 60.0f;

// A red body with a child carrying a blue material and one without a colour.
struct FlashScene
{
    // Both renderers are in place before the frame at the end runs, because that frame is when the
    // effect stores their materials.
    FlashScene()
    {
        engine::GameObject* root = world->CreateGameObject("Body");
        root->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, red);
        engine::GameObject* child = world->CreateGameObject("Part");
        child->GetTransform().SetParent(&root->GetTransform(), false);
        child->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({blue, plain});
        flash = root->AddComponent<HitFlashEffect>();
        body = root->GetComponent<engine::MeshRenderer>();
        part = child->GetComponent<engine::MeshRenderer>();
        world.Step(1, Frame);
    }

    testing_support::TestWorld world;
    MaterialPtr red = engine::Material::Create("Red", Color{1.0f, 0.0f, 0.0f, 1.0f});
    MaterialPtr blue = engine::Material::Create("Blue", Color{0.0f, 0.0f, 1.0f, 1.0f});
    MaterialPtr plain = engine::Material::CreateUncoloured("Plain");
    HitFlashEffect* flash = nullptr;
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* part = nullptr;
};

TEST(HitFlashEffect, TheFirstFrameStoresEachRenderersMaterialsAndColours)
{
    FlashScene s;
    // Entry 0 is the body and entry 1 the child, whose two materials must keep their slot order.
    ASSERT_EQ(s.flash->originalMaterials.size(), 2u);
    EXPECT_EQ(s.flash->originalMaterials[1], (std::vector<MaterialPtr>{s.blue, s.plain}));
    EXPECT_EQ(s.flash->originalColors[0][0], (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // A material without a colour is stored as opaque black.
    EXPECT_EQ(s.flash->originalColors[1][1], (Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(HitFlashEffect, AFlashBrightensCopiesHoldsThenFadesFromWhiteBackToTheRestingMaterials)
{
    FlashScene s;
    s.flash->TriggerMaterialChange();
    // A different pointer shows that the renderer now holds a copy, not the shared asset.
    ASSERT_NE(s.body->GetSharedMaterial(), s.red);
    EXPECT_EQ(s.body->GetSharedMaterial()->GetColor("_Color"), (Color{2.0f, 2.0f, 2.0f, 1.0f}));
    // The shared assets are untouched.
    EXPECT_EQ(s.red->GetColor("_Color"), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    s.world.StepSeconds(0.15f, Frame);
    EXPECT_EQ(s.body->GetSharedMaterial()->GetColor("_Color"), (Color{2.0f, 2.0f, 2.0f, 1.0f}));
    // The fade's first step starts from white.
    s.world.StepSeconds(0.06f, Frame);
    // About 0.21 seconds after the trigger the fade has just begun. On the way from white to red
    // the green channel falls from 1 to 0, so a value above 0.7 means an early point.
    const Color fading = s.body->GetSharedMaterial()->GetColor("_Color");
    EXPECT_LE(fading.r, 1.0f);
    EXPECT_GT(fading.g, 0.7f);
    s.world.StepSeconds(0.4f, Frame);
    // Compares pointers: the stored material itself must return, not a copy with the same colour.
    EXPECT_EQ(s.body->GetSharedMaterial(), s.red);
    EXPECT_EQ(s.part->GetSharedMaterials(), (std::vector<MaterialPtr>{s.blue, s.plain}));
}

TEST(HitFlashEffect, AFlashDuringAFlashStartsAgainFromTheFlashColourAndRestsOnTheStoredMaterials)
{
    FlashScene s;
    s.flash->TriggerMaterialChange();
    // By now the hold is over and the fade is under way, so the renderer carries a half-faded copy
    // that must not be taken for the resting material.
    s.world.StepSeconds(0.3f, Frame);
    s.flash->TriggerMaterialChange();
    EXPECT_EQ(s.body->GetSharedMaterial()->GetColor("_Color"), (Color{2.0f, 2.0f, 2.0f, 1.0f}));
    s.world.StepSeconds(0.35f, Frame);
    // This is 0.65 seconds after the first trigger, when a single flash would be over. Still
    // flashing means that the second trigger restarted the timing.
    EXPECT_NE(s.body->GetSharedMaterial(), s.red);
    s.world.StepSeconds(0.3f, Frame);
    EXPECT_EQ(s.body->GetSharedMaterial(), s.red);
}
} // namespace
