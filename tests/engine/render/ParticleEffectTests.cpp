/*
 * Checks the life of a ParticleEffect from the first burst to the last particle's death.
 * MakeEffect returns the effect on an inactive object, so each test can adjust the fields before
 * activation or Play starts it. From then on world steps, or one direct Simulate call, age the
 * particles, and the tests read the counts or the items collected through RenderRegistry.
 */
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderRegistry.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::ParticleEffect;
using testing_support::TestWorld;

ParticleEffect* MakeEffect(engine::World& world, bool playOnActivation)
{
    auto* object = world.CreateGameObject("VFX");
    // Switched off before the component is added, because a component on an active object wakes at
    // once and would start playing before its fields are set.
    object->SetActive(false);
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->playOnActivation = playOnActivation;
    effect->burstCount = 5;
    effect->emissionRate = 10.0f;
    effect->duration = 0.5f;
    effect->startLifetime = 0.3f;
    return effect;
}

TEST(ParticleEffect, PlaysOnActivationOnlyWhenAsked)
{
    TestWorld world;
    ParticleEffect* automatic = MakeEffect(world.World(), true);
    ParticleEffect* manual = MakeEffect(world.World(), false);
    automatic->GetGameObject().SetActive(true);
    manual->GetGameObject().SetActive(true);
    EXPECT_TRUE(automatic->IsPlaying());
    EXPECT_EQ(automatic->ParticleCount(), 5);
    EXPECT_FALSE(manual->IsPlaying());
    EXPECT_EQ(manual->ParticleCount(), 0);

    // Back to the pool and out again: a fresh play each time.
    automatic->GetGameObject().SetActive(false);
    // Deactivation drops the live particles at once, with no step needed.
    EXPECT_FALSE(automatic->IsPlaying());
    EXPECT_EQ(automatic->ParticleCount(), 0);
    automatic->GetGameObject().SetActive(true);
    EXPECT_TRUE(automatic->IsPlaying());
}

TEST(ParticleEffect, EmitsForItsDurationThenEndsWhenTheLastParticleDies)
{
    TestWorld world;
    ParticleEffect* effect = MakeEffect(world.World(), false);
    effect->GetGameObject().SetActive(true);
    effect->Play();
    world.Step(1, 0.1f); // burst of 5 aged 0.1 s, plus 1 emitted
    EXPECT_EQ(effect->ParticleCount(), 6);
    // This brings the total to 0.5 s. The burst is gone, but particles emitted in the last 0.3 s
    // are still alive, so the effect counts as playing while it no longer emits.
    world.Step(4, 0.1f); // emission ends at 0.5 s; the burst died at 0.3 s
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(effect->IsEmitting());
    world.Step(3, 0.1f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST(ParticleEffect, StopEndsEmissionButLetsParticlesFlyOut)
{
    TestWorld world;
    ParticleEffect* effect = MakeEffect(world.World(), true);
    effect->looping = true;
    effect->GetGameObject().SetActive(true);
    world.Step(2, 0.1f);
    effect->Stop();
    // After Stop the effect reports that it is not playing even though particles are still in the
    // air; when the duration simply runs out, it keeps playing until they are gone.
    EXPECT_FALSE(effect->IsPlaying());
    const int flying = effect->ParticleCount();
    EXPECT_GT(flying, 0);
    world.Step(1, 0.1f);
    EXPECT_LE(effect->ParticleCount(), flying) << "no new particles after Stop";
    // Together with the step before, 0.4 s have passed since Stop, longer than the 0.3 s lifetime.
    world.Step(3, 0.1f);
    EXPECT_EQ(effect->ParticleCount(), 0);
}

TEST(ParticleEffect, ParticlesRiseFadeAndFallUnderGravity)
{
    TestWorld world;
    ParticleEffect* effect = MakeEffect(world.World(), true);
    effect->coneAngle = 0.0f; // straight up
    effect->startSpeed = 4.0f;
    effect->gravity = 10.0f;
    effect->emissionRate = 0.0f;
    effect->startLifetime = 1.0f;
    // Set before activation, because the burst spawns at the object's position at that moment.
    effect->GetGameObject().GetTransform().SetPosition({1, 2, 3});
    effect->GetGameObject().SetActive(true);
    // One step of 0.5 s matters here: two steps of 0.25 s would end at y = 2.125 instead of 1.5.
    // Half of the 1 s lifetime is over, so alpha is 0.5.
    effect->Simulate(0.5f);

    std::vector<engine::ParticleItem> items;
    engine::RenderRegistry::Current().CollectParticles(items);
    ASSERT_EQ(items.size(), 5u);
    for (const auto& item : items)
    {
        EXPECT_NEAR(item.position.x, 1.0f, 1e-4f);
        EXPECT_NEAR(item.position.z, 3.0f, 1e-4f);
        // Semi-implicit Euler in one step: v = 4 - 5 = -1, y = 2 - 0.5.
        EXPECT_NEAR(item.position.y, 1.5f, 1e-4f);
        EXPECT_NEAR(item.color.a, 0.5f, 1e-4f);
        EXPECT_EQ(item.size, effect->startSize);
    }
}

TEST(ParticleEffect, RespectsTheParticleCap)
{
    TestWorld world;
    ParticleEffect* effect = MakeEffect(world.World(), false);
    effect->burstCount = 500;
    effect->maxParticles = 50;
    effect->GetGameObject().SetActive(true);
    effect->Play();
    // Read straight after Play, so the burst itself has to stop at the cap.
    EXPECT_EQ(effect->ParticleCount(), 50);
}
} // namespace
