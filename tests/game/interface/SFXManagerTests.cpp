/*
 * Checks the sound effect player against a backend that records what is played instead of leaving
 * it to be heard. The fixture gives the player two sources on one object, one for effects and one
 * for the looping environment, and the tests read the recorded one-shots and the mute state per
 * source. The last test covers which player serves as the instance when several are made or the
 * current one is destroyed.
 */
#include "engine/audio/RecordingAudioBackend.h"
#include "game/interface/SFXManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::SFXManager;

// The samples are all alike because the tests look at how a clip is played, not at its content.
engine::AudioClipPtr Clip(const char* name)
{
    return engine::AudioClip::FromPcm16(name, 22050, 1, std::vector<std::int16_t>(2205, 100));
}

struct SFXManagerTest : ::testing::Test
{
    TestWorld world;
    // Must stay below world: members are initialised in declaration order, and Install needs a
    // built world.
    engine::RecordingAudioBackend& audio = engine::RecordingAudioBackend::Install(world.World());
    engine::AudioSource* sfx = nullptr;
    engine::AudioSource* env = nullptr;
    SFXManager* manager = nullptr;

    void SetUp() override
    {
        engine::GameObject* object = world->CreateGameObject("SFXManager");
        sfx = object->AddComponent<engine::AudioSource>();
        env = object->AddComponent<engine::AudioSource>();
        // The environment gets its clip and loop flag but is not started, so a test that needs it
        // playing calls Play itself.
        env->SetClip(Clip("Environment"));
        env->SetLoop(true);
        manager = object->AddComponent<SFXManager>();
        manager->SetSources(sfx, env);
    }
};

TEST_F(SFXManagerTest, PlaysOneShotsWithTheVolumeScaleUnchanged)
{
    EXPECT_EQ(SFXManager::Instance(), manager);
    const auto coin = Clip("Coin");
    manager->PlaySoundEffect(coin, 3.0f);
    manager->PlaySoundEffect(coin, 0.2f);
    ASSERT_EQ(audio.Played().size(), 2u);
    EXPECT_EQ(audio.Played()[0].source, sfx->SourceId());
    EXPECT_TRUE(audio.Played()[0].oneShot);
    // A scale above 1 must arrive unclamped.
    EXPECT_FLOAT_EQ(audio.Played()[0].volumeScale, 3.0f);
    EXPECT_FLOAT_EQ(audio.Played()[1].volumeScale, 0.2f);

    // A null clip is skipped silently: no new entry and no log line.
    manager->PlaySoundEffect(nullptr, 1.0f);
    EXPECT_EQ(audio.Played().size(), 2u);
    EXPECT_TRUE(world.Log().Lines().empty());
}

TEST_F(SFXManagerTest, MutingEffectsLeavesTheEnvironmentPlaying)
{
    env->Play();
    manager->MuteSFX(true);
    manager->PlaySoundEffect(Clip("Hit"), 0.5f);
    // A muted one-shot is still recorded, only as inaudible.
    EXPECT_FALSE(audio.Played().back().Audible());
    EXPECT_FALSE(audio.StateOf(env->SourceId()).mute);
    EXPECT_TRUE(env->IsPlaying());

    manager->MuteEnv(true);
    EXPECT_TRUE(audio.StateOf(env->SourceId()).mute);
    manager->MuteSFX(false);
    manager->PlaySoundEffect(Clip("Hit"), 0.5f);
    EXPECT_TRUE(audio.Played().back().Audible());
}

TEST_F(SFXManagerTest, FirstLivePlayerIsTheInstance)
{
    engine::GameObject* second = world->CreateGameObject("Second");
    second->AddComponent<SFXManager>();
    // A Ref can be asked whether the object still lives after the step, which the raw pointer
    // can't.
    const engine::Ref<engine::GameObject> secondRef(second);
    world.Step();
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_EQ(SFXManager::Instance(), manager);

    engine::Destroy(&manager->GetGameObject());
    world.Step();
    EXPECT_EQ(SFXManager::Instance(), nullptr);
    auto* next = world->CreateGameObject("Next")->AddComponent<SFXManager>();
    // No step is needed: the new player is the instance as soon as it is added.
    EXPECT_EQ(SFXManager::Instance(), next);
    EXPECT_TRUE(world.Log().Lines().empty());
}
} // namespace
