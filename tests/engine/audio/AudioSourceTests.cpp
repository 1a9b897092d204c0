/*
 * Drives audio sources in a test world and reads what reached the backend, which records each
 * sound with its volume, mute and loop state instead of sending it to a device. Most tests share a
 * fixture with two sources, so that a change to one can be shown to leave the other alone.
 * Playback time passes only when the world is stepped.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioBackend;
using testing_support::TestWorld;

// Makes a silent mono clip; at 8000 Hz the default 0.5 seconds become 4000 samples.
engine::AudioClipPtr Clip(const char* name, double seconds = 0.5)
{
    const auto frames = static_cast<std::size_t>(seconds * 8000);
    return AudioClip::FromPcm16(name, 8000, 1, std::vector<std::int16_t>(frames, 0));
}

struct Fixture
{
    TestWorld world;
    // Initialised after the world it is installed in and before the sources, so both sources are
    // created with the recorder in place.
    RecordingAudioBackend& audio = RecordingAudioBackend::Install(world.World());
    AudioSource* sfx = world->CreateGameObject("SFX")->AddComponent<AudioSource>();
    AudioSource* env = world->CreateGameObject("Environment")->AddComponent<AudioSource>();
};

TEST(AudioSource, OneShotsCarryTheirVolumeScaleUnchanged)
{
    Fixture f;
    const auto coin = Clip("coin");
    for (const float scale : {3.0f, 0.4f, 0.2f, 1.0f, 0.5f})
    {
        f.sfx->PlayOneShot(coin, scale);
    }
    ASSERT_EQ(f.audio.Played().size(), 5u);
    const float expected[] = {3.0f, 0.4f, 0.2f, 1.0f, 0.5f};
    for (std::size_t i = 0; i < 5; ++i)
    {
        const auto& sound = f.audio.Played()[i];
        // Compared exactly: a scale of 3.0 must arrive as 3.0 and is not cut to 1 as a source's
        // own volume is.
        EXPECT_EQ(sound.volumeScale, expected[i]);
        EXPECT_TRUE(sound.oneShot);
        EXPECT_EQ(sound.source, f.sfx->SourceId());
        EXPECT_EQ(sound.sourceName, "SFX");
        EXPECT_EQ(sound.clipName, "coin");
    }
}

TEST(AudioSource, MuteIsPerSourceAndReachesTheBackendAtOnce)
{
    Fixture f;
    f.env->SetClip(Clip("waves"));
    f.env->SetLoop(true);
    f.env->Play();
    f.sfx->SetMute(true);
    EXPECT_TRUE(f.audio.StateOf(f.sfx->SourceId()).mute);
    EXPECT_FALSE(f.audio.StateOf(f.env->SourceId()).mute);

    f.sfx->PlayOneShot(Clip("hit"), 0.5f);
    const auto& hit = f.audio.Played().back();
    // A muted one-shot is still handed to the backend and recorded; it is only marked as not
    // audible.
    EXPECT_TRUE(hit.mute);
    EXPECT_FALSE(hit.Audible());
    EXPECT_TRUE(f.env->IsPlaying()) << "the environment track plays on";

    f.env->SetMute(true);
    EXPECT_TRUE(f.audio.StateOf(f.env->SourceId()).mute);
    EXPECT_TRUE(f.env->IsPlaying()) << "muted playback keeps playing";
    // Unmuting affects the next sound as well: the same clip and scale now count as audible.
    f.sfx->SetMute(false);
    f.sfx->PlayOneShot(Clip("hit"), 0.5f);
    EXPECT_TRUE(f.audio.Played().back().Audible());
}

TEST(AudioSource, OwnClipPlaysForItsLengthUnlessLoopingAndStops)
{
    Fixture f;
    f.sfx->SetClip(Clip("jingle", 0.5));
    f.sfx->Play();
    EXPECT_TRUE(f.sfx->IsPlaying());
    EXPECT_FALSE(f.audio.Played().back().oneShot);
    // 0.6 seconds is past the end of the 0.5 second clip, so playback ends by itself.
    f.world.StepSeconds(0.6f);
    EXPECT_FALSE(f.sfx->IsPlaying());

    f.sfx->SetLoop(true);
    f.sfx->Play();
    EXPECT_TRUE(f.audio.Played().back().loop);
    // Four clip lengths: without the loop it would have ended long before.
    f.world.StepSeconds(2.0f);
    EXPECT_TRUE(f.sfx->IsPlaying());
    f.sfx->Stop();
    EXPECT_FALSE(f.sfx->IsPlaying());
    EXPECT_EQ(f.audio.StopCount(f.sfx->SourceId()), 1);
}

TEST(AudioSource, RefusesWithoutClipOrWhenDisabled)
{
    Fixture f;
    f.sfx->PlayOneShot(nullptr, 1.0f);
    f.sfx->Play(); // no clip: nothing, silently
    f.sfx->SetEnabled(false);
    // Disabling gives the source up in the backend at once, without a frame in between.
    EXPECT_TRUE(f.audio.IsReleased(f.sfx->SourceId()));
    f.sfx->PlayOneShot(Clip("hit"), 1.0f);
    // All three attempts left no sound, but only the two one-shots log a line; Play without a clip
    // stays quiet.
    EXPECT_TRUE(f.audio.Played().empty());
    EXPECT_EQ(f.world.Log().Count("PlayOneShot on 'SFX' was called without a clip."), 1);
    EXPECT_EQ(f.world.Log().Count("Audio source on 'SFX' is disabled; nothing played."), 1);
}

TEST(AudioSource, PlayOnAwakeStartsOnActivation)
{
    Fixture f;
    auto* object = f.world->CreateGameObject("Music");
    // Deactivated before the component is added, so that playOnAwake and the clip can be set
    // before the source first wakes.
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    music->playOnAwake = true;
    music->SetClip(Clip("theme"));
    EXPECT_TRUE(f.audio.Played().empty());
    object->SetActive(true);
    ASSERT_EQ(f.audio.Played().size(), 1u);
    EXPECT_EQ(f.audio.CountPlayed("theme"), 1);
}

TEST(AudioSource, VolumeIsClampedAndTheNullBackendIsTheDefault)
{
    // A bare world rather than the fixture, since the fixture would install the recording backend.
    TestWorld world;
    auto* source = world->CreateGameObject("SFX")->AddComponent<AudioSource>();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->PlayOneShot(Clip("hit"), 3.0f); // reaches the null backend: nothing to observe, nothing breaks
    // The pointer cast gives null if the world holds any other kind of backend.
    EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&world->Audio()), nullptr);
}
} // namespace
