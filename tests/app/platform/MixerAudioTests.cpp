// The mixer output through SDL's disk driver, which writes the real mixed samples to a file: effects and the
// environment track are heard, muting a group silences it alone, and a missing clip plays nothing.

#include "engine/platform/MixerAudio.h"
#include "engine/platform/SoundSynth.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
using engine::AudioGroup;
using engine::MixerAudio;

class MixerAudioTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        _file = std::filesystem::temp_directory_path() /
                ("velmora-mixer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.string().c_str(), 1);
        // The disk driver waits this long per buffer; short waits keep the test quick.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        _audio = std::make_unique<MixerAudio>();
        _audio->Open();
        ASSERT_TRUE(_audio->IsOpen());
        ASSERT_EQ(_audio->DriverName(), "disk");
        for (const char* name : {"coin", "environment"})
        {
            const engine::SynthesisedClip clip = engine::SoundSynth::Synthesise(name);
            ASSERT_TRUE(_audio->LoadClip(name, engine::SoundSynth::EncodeWav(clip.samples)));
        }
    }
    void TearDown() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        std::error_code error;
        std::filesystem::remove(_file, error);
    }

    // Closes the output and returns the loudest sample written.
    int CloseAndMeasure()
    {
        SDL_Delay(250);
        _audio.reset();
        std::ifstream in(_file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int loudest = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                          static_cast<std::uint8_t>(bytes[i + 1]) << 8);
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    std::filesystem::path _file;
    std::unique_ptr<MixerAudio> _audio;
};

TEST_F(MixerAudioTest, OneShotIsHeard)
{
    _audio->PlayOneShot(AudioGroup::Effects, "coin", 1.0f);
    EXPECT_EQ(_audio->PlayingCount(AudioGroup::Effects), 1);
    EXPECT_GT(CloseAndMeasure(), 1000);
}

TEST_F(MixerAudioTest, OneShotsOverlap)
{
    _audio->PlayOneShot(AudioGroup::Effects, "coin", 1.0f);
    _audio->PlayOneShot(AudioGroup::Effects, "coin", 3.0f);
    EXPECT_EQ(_audio->PlayingCount(AudioGroup::Effects), 2);
}

TEST_F(MixerAudioTest, MutedEffectsAreSilentWhileTheEnvironmentPlaysOn)
{
    _audio->SetMuted(AudioGroup::Effects, true);
    _audio->PlayOneShot(AudioGroup::Effects, "coin", 3.0f);
    EXPECT_EQ(CloseAndMeasure(), 0);

    ASSERT_NO_FATAL_FAILURE(SetUp());
    _audio->SetMuted(AudioGroup::Effects, true);
    _audio->PlayLoop(AudioGroup::Environment, "environment", 1.0f);
    EXPECT_EQ(_audio->PlayingCount(AudioGroup::Environment), 1);
    EXPECT_GT(CloseAndMeasure(), 500);
}

TEST_F(MixerAudioTest, UnknownClipPlaysNothing)
{
    _audio->PlayOneShot(AudioGroup::Effects, "thunder", 1.0f);
    EXPECT_EQ(_audio->PlayingCount(AudioGroup::Effects), 0);
}

TEST(MixerAudioFallback, WithoutAnyDriverEveryCallIsANoOpAndSaysSoOnce)
{
    testing_support::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MixerAudio audio;
    audio.Open();
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Count("No sound device found; playing through the silent audio driver."), 1);
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_EQ(audio.DriverName(), "dummy");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
    audio.PlayOneShot(AudioGroup::Effects, "coin", 1.0f);
    audio.SetMuted(AudioGroup::Environment, true);
    EXPECT_TRUE(audio.IsMuted(AudioGroup::Environment));
}
} // namespace
