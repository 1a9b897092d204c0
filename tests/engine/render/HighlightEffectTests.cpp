/*
 * Checks that a hit flash and an outline set on one HighlightEffect reach both the renderer on its
 * own object and the one on a child object. MakeBlock builds that pair, and each test triggers the
 * effect, steps the world and reads the values back from the renderers. The effect passes its
 * values on during a step, so a change needs a step, if only of 0 seconds, before it shows there;
 * switching the effect off is the exception.
 */
#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::HighlightEffect;
using engine::MeshRenderer;
using testing_support::TestWorld;

struct Block
{
    HighlightEffect* highlight = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* model = nullptr;
};

Block MakeBlock(engine::World& world)
{
    Block block;
    auto* root = world.CreateGameObject("Block");
    block.body = root->AddComponent<MeshRenderer>();
    auto* model = world.CreateGameObject("Model");
    model->GetTransform().SetParent(&root->GetTransform());
    block.model = model->AddComponent<MeshRenderer>();
    block.highlight = root->AddComponent<HighlightEffect>();
    block.highlight->hitFlashColor = engine::Color{2, 2, 2, 1};
    block.highlight->hitFlashHold = 0.1f;
    block.highlight->hitFlashFade = 0.2f;
    return block;
}

// Game time since the hit → flash amount shown by every renderer below the highlight.
TEST(HighlightEffect, HitFlashHoldsThenFadesInGameTime)
{
    TestWorld world;
    const Block block = MakeBlock(world.World());
    world.Step(1, 0.1f);
    block.highlight->PlayHitFlash();

    struct Case
    {
        float after; // seconds of game time after the hit
        float amount;
    };
    // With a hold of 0.1 and a fade of 0.2, the amount at 0.2 s is 1 - (0.2 - 0.1) / 0.2 = 0.5,
    // and from 0.3 s on it stays at 0.
    const Case cases[] = {{0.0f, 1.0f}, {0.05f, 1.0f}, {0.2f, 0.5f}, {0.3f, 0.0f}, {0.4f, 0.0f}};
    float elapsed = 0.0f;
    world.Step(1, 0.0f); // LateUpdate of the hit frame
    for (const Case& c : cases)
    {
        // Case times count from the hit, so each step covers only the gap to the next one, for
        // example 0.15 s to get from 0.05 to 0.2.
        if (c.after > elapsed)
        {
            world.Step(1, c.after - elapsed);
            elapsed = c.after;
        }
        SCOPED_TRACE(c.after);
        EXPECT_NEAR(block.highlight->FlashAmount(), c.amount, 1e-3f);
        EXPECT_NEAR(block.body->FlashAmount(), c.amount, 1e-3f);
        EXPECT_NEAR(block.model->FlashAmount(), c.amount, 1e-3f);
        EXPECT_EQ(block.model->FlashColor(), (engine::Color{2, 2, 2, 1}));
    }
    EXPECT_FALSE(block.highlight->IsFlashing());
}

TEST(HighlightEffect, FlashRestartsFullAndFreezesWithTime)
{
    TestWorld world;
    const Block block = MakeBlock(world.World());
    block.highlight->PlayHitFlash();
    world.Step(1, 0.2f);
    EXPECT_NEAR(block.body->FlashAmount(), 0.5f, 1e-3f);
    block.highlight->PlayHitFlash();
    // A step of 0 seconds hands the restarted flash to the renderers without ageing it.
    world.Step(1, 0.0f);
    EXPECT_NEAR(block.body->FlashAmount(), 1.0f, 1e-3f);

    world->SetTimeScale(0.0f);
    world.Step(10, 0.1f);
    EXPECT_NEAR(block.body->FlashAmount(), 1.0f, 1e-3f) << "the flash runs on game time";
}

TEST(HighlightEffect, OutlineReachesRenderersAndDisablingClearsEverything)
{
    TestWorld world;
    const Block block = MakeBlock(world.World());
    block.highlight->SetOutlineEnabled(true);
    block.highlight->outlineWidth = 0.04f;
    block.highlight->PlayHitFlash();
    world.Step();
    EXPECT_EQ(block.model->OutlineWidth(), 0.04f);

    block.highlight->SetEnabled(false);
    // Read with no step in between, so the clearing has to happen inside SetEnabled.
    EXPECT_EQ(block.model->OutlineWidth(), 0.0f);
    EXPECT_EQ(block.model->FlashAmount(), 0.0f);

    block.highlight->SetEnabled(true);
    block.highlight->SetOutlineEnabled(false);
    world.Step();
    EXPECT_EQ(block.body->OutlineWidth(), 0.0f);
}
} // namespace
