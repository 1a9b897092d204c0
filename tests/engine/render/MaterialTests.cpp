/*
 * Checks how a Material stores named colours and how a MeshRenderer gets a private copy of a
 * shared one. GetMaterial is the call that makes the copy; GetSharedMaterial hands back the shared
 * asset itself. Writes to the copy therefore show on one renderer, while the asset and its other
 * users keep their colour.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color;
using engine::Material;
using testing_support::TestWorld;

TEST(Material, ColourPropertyReadsWritesAndWarnsWhenMissing)
{
    TestWorld world;
    const auto coloured = Material::Create("Stone", Color{0.5f, 0.25f, 0.125f, 1});
    const auto plain = Material::CreateUncoloured("Glass");

    EXPECT_TRUE(coloured->HasProperty("_Color"));
    EXPECT_EQ(coloured->GetColor("_Color"), (Color{0.5f, 0.25f, 0.125f, 1}));
    coloured->SetColor("_Color", Color{2, 2, 2, 1});
    EXPECT_EQ(coloured->MainColor(), (Color{2, 2, 2, 1}));

    EXPECT_FALSE(plain->HasProperty("_Color"));
    // A material without the property has two fallbacks: MainColor gives white, while GetColor by
    // name gives black.
    EXPECT_EQ(plain->MainColor(), Color::White());
    EXPECT_EQ(plain->GetColor("_Color"), Color::Black());
    plain->SetColor("_Color", Color{1, 0, 0, 1});
    EXPECT_FALSE(plain->HasProperty("_Color"));
    // The two warnings come from GetColor and SetColor; HasProperty and MainColor stay silent, and
    // the failed write adds no property.
    EXPECT_EQ(world.Log().Count("Material 'Glass' has no colour property '_Color'."), 2);
}

TEST(Material, AddingColorLaterMakesItTheMainColour)
{
    const auto material = Material::CreateUncoloured("Late");
    material->AddColorProperty("_EmissionColor", Color{0, 0, 1, 1});
    material->AddColorProperty("_Color", Color{0, 1, 0, 1});
    // "_Color" was added second and still wins, so the order of adding does not choose the main
    // colour.
    EXPECT_EQ(material->MainColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(material->GetColor("_EmissionColor"), (Color{0, 0, 1, 1}));
}

TEST(Material, RendererCopiesSharedMaterialsOnceAndLeavesOthersAlone)
{
    TestWorld world;
    const auto shared = Material::Create("Wood", Color{0.4f, 0.3f, 0.2f, 1});
    auto* a = world->CreateGameObject("A")->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, shared);
    auto* b = world->CreateGameObject("B")->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, shared);

    const auto own = a->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_TRUE(own->IsInstance());
    EXPECT_EQ(own->Name(), "Wood (Instance)");
    EXPECT_EQ(a->GetMaterial(), own) << "a second read returns the same copy";
    EXPECT_EQ(a->GetMaterials().front(), own);

    own->SetColor("_Color", Color{2, 2, 2, 1});
    EXPECT_EQ(a->MainColor(), (Color{2, 2, 2, 1}));
    EXPECT_EQ(b->MainColor(), (Color{0.4f, 0.3f, 0.2f, 1}));
    EXPECT_EQ(shared->MainColor(), (Color{0.4f, 0.3f, 0.2f, 1}));
    EXPECT_EQ(b->GetSharedMaterial(), shared);

    // Replacing the list frees the renderer's copy; the shared asset lives on with its holders.
    const std::weak_ptr<Material> watch = own;
    a->SetSharedMaterials({shared});
    // The local pointer is now the sole owner, which proves that the renderer dropped its copy
    // when the list was replaced.
    EXPECT_EQ(own.use_count(), 1);
    EXPECT_FALSE(watch.expired());
}

TEST(Material, ClonesOfInstancesKeepTheirName)
{
    const auto copy = Material::Create("Gold")->Clone();
    // The first Clone adds the suffix; cloning that copy must not add a second one.
    EXPECT_EQ(copy->Clone()->Name(), "Gold (Instance)");
}
} // namespace
