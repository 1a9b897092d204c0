/*
 * Checks what MeshRenderer components hand to the drawing side through RenderRegistry. Renderers
 * enter and leave the registry as their component or object is switched on and off, and
 * CollectRenderers turns those present into RenderItem values with mesh, colour, highlight and
 * world matrix. RenderRegistry::Current() depends on the running world, so each test needs its
 * TestWorld alive before it touches the registry.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using engine::Color;
using engine::Material;
using engine::MeshKind;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::RenderRegistry;
using engine::Vector3;
using testing_support::TestWorld;

// Compares per axis with a small tolerance, since positions that went through a rotation carry
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Compares addresses only and never dereferences the renderer.
bool Registered(const MeshRenderer* renderer)
{
    const auto& all = RenderRegistry::Current().Renderers();
    return std::find(all.begin(), all.end(), renderer) != all.end();
}

TEST(MeshRenderer, RegistryHoldsExactlyTheEnabledRenderersOnActiveObjects)
{
    TestWorld world;
    auto* parent = world->CreateGameObject("Parent");
    auto* a = parent->AddComponent<MeshRenderer>();
    auto* childObject = world->CreateGameObject("Child");
    childObject->GetTransform().SetParent(&parent->GetTransform());
    auto* b = childObject->AddComponent<MeshRenderer>();
    auto* c = world->CreateGameObject("Other")->AddComponent<MeshRenderer>();
    EXPECT_EQ(RenderRegistry::Current().Renderers().size(), 3u);

    // Taken before the change so that the test can show the revision growing when renderers leave
    // the registry.
    const auto revision = RenderRegistry::Current().Revision();
    // Deactivating the parent also takes out the child's renderer, although the child's own flag
    // is untouched.
    parent->SetActive(false);
    EXPECT_FALSE(Registered(a));
    EXPECT_FALSE(Registered(b));
    EXPECT_TRUE(Registered(c));
    EXPECT_GT(RenderRegistry::Current().Revision(), revision);

    parent->SetActive(true);
    c->SetEnabled(false);
    EXPECT_TRUE(Registered(a));
    EXPECT_TRUE(Registered(b));
    EXPECT_FALSE(Registered(c));

    world->Destroy(parent);
    // Destruction is deferred, so the registry is empty only after a step. The child goes with its
    // parent, and the third renderer is already disabled.
    world.Step();
    EXPECT_TRUE(RenderRegistry::Current().Renderers().empty());
}

TEST(MeshRenderer, EachRunHasItsOwnRegistry)
{
    {
        // The inner scope ends the first world before the second one starts.
        TestWorld first;
        first->CreateGameObject("A")->AddComponent<MeshRenderer>();
        EXPECT_EQ(RenderRegistry::Current().Renderers().size(), 1u);
    }
    TestWorld second;
    EXPECT_TRUE(RenderRegistry::Current().Renderers().empty());
}

TEST(MeshRenderer, WorldMatrixFollowsTheTransformChain)
{
    TestWorld world;
    auto* parent = world->CreateGameObject("Parent");
    parent->GetTransform().SetPosition({1, 2, 3});
    parent->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->GetTransform().SetLocalScale({2, 2, 2});
    auto* child = world->CreateGameObject("Child");
    // Passing false keeps the child's local values. Local (1, 0, 0) is scaled by 2 and turned onto
    // -z, so the child sits at (1, 2, 1).
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    child->GetTransform().SetLocalScale({1, 3, 1});
    auto* renderer = child->AddComponent<MeshRenderer>();

    const engine::Transform& t = child->GetTransform();
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{0.5f, 0.5f, 0.5f}, Vector3{-0.5f, 0.25f, 0}})
    {
        ExpectNear(renderer->WorldMatrix().MultiplyPoint3x4(p), t.TransformPoint(p));
    }
    // Moving an ancestor refreshes the cached matrix.
    parent->GetTransform().SetPosition({-4, 0, 0});
    // Only the parent moved, yet the child's matrix must now give (-4, 0, -2). The earlier reads
    // had already filled the cache, so a stale matrix would show here.
    ExpectNear(renderer->WorldMatrix().GetPosition(), t.Position());
}

TEST(MeshRenderer, CollectGivesMeshColourAndHighlightOfEveryRenderer)
{
    TestWorld world;
    auto* object = world->CreateGameObject("Block");
    object->GetTransform().SetPosition({5, 0, -2});
    auto* renderer =
        object->AddComponent<MeshRenderer>(MeshKind::Cylinder, Material::Create("Ore", Color{0.2f, 0.4f, 0.6f, 1}));
    renderer->SetHighlight(Color{1, 1, 1, 1}, 0.5f, Color{1, 0, 0, 1}, 0.05f);
    world->CreateGameObject("Bare")->AddComponent<MeshRenderer>();

    std::vector<engine::RenderItem> items;
    RenderRegistry::Current().CollectRenderers(items);
    ASSERT_EQ(items.size(), 2u);
    // Looks the item up by renderer id, so the test does not depend on the order of collection.
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const engine::RenderItem& i) { return i.renderer == renderer->Id(); });
    ASSERT_NE(it, items.end());
    EXPECT_EQ(it->mesh, MeshKind::Cylinder);
    EXPECT_EQ(it->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    const Color drawn = it->DrawColor();
    // The flash blends halfway to white: 0.2 + (1 - 0.2) * 0.5 = 0.6 for red, and likewise 0.7 and
    // 0.8. The stored colour above stays unblended.
    EXPECT_NEAR(drawn.r, 0.6f, 1e-6f);
    EXPECT_NEAR(drawn.g, 0.7f, 1e-6f);
    EXPECT_NEAR(drawn.b, 0.8f, 1e-6f);
    EXPECT_EQ(drawn.a, 1.0f);
    EXPECT_EQ(it->outlineWidth, 0.05f);
    ExpectNear(it->world.GetPosition(), {5, 0, -2});
    // With exactly two items, the bare renderer is whichever one the search did not find.
    const auto bare = it == items.begin() ? items.back() : items.front();
    EXPECT_EQ(bare.color, Color::White()) << "a renderer without materials draws white";
}
} // namespace
