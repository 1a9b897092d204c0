// The mixer output and the world's backend over it, through SDL's disk driver, which writes the real mixed
// samples to a file: effects and the environment track are heard, each source in a group of its own, muting one
// source silences it alone, and a missing clip plays nothing.

#include "engine/audio/ClipLibrary.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/MixerAudioBackend.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using engine::AudioSourceState;
using engine::ClipLibrary;
using engine::MixerAudio;

constexpr engine::AudioSourceId Effects = 101;
constexpr engine::AudioSourceId Environment = 102;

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
        _backend = std::make_unique<engine::MixerAudioBackend>(*_audio);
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
        _backend.reset();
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
    std::unique_ptr<engine::MixerAudioBackend> _backend;
};

TEST_F(MixerAudioTest, OneShotIsHeard)
{
    _backend->PlayOneShot(Effects, {}, ClipLibrary::Get("coin"), 1.0f);
    EXPECT_EQ(_audio->PlayingCount(_backend->GroupOf(Effects)), 1);
    EXPECT_GT(CloseAndMeasure(), 1000);
}

TEST_F(MixerAudioTest, OneShotsOverlapAndEachSourceHasItsOwnGroup)
{
    // Made (and converted) first: the coin is short enough to end while the long track is synthesised.
    const engine::AudioClipPtr coin = ClipLibrary::Get("coin");
    const engine::AudioClipPtr track = ClipLibrary::Get("environment");
    _backend->Play(Environment, {1.0f, false, true, "Environment"}, track);
    _backend->PlayOneShot(Effects, {}, coin, 1.0f);
    _backend->PlayOneShot(Effects, {}, coin, 3.0f);
    const int effects = _backend->GroupOf(Effects);
    const int environment = _backend->GroupOf(Environment);
    ASSERT_NE(effects, environment);
    EXPECT_EQ(_audio->PlayingCount(effects), 2);
    EXPECT_EQ(_audio->PlayingCount(environment), 1);

    _backend->Stop(Effects);
    EXPECT_EQ(_audio->PlayingCount(effects), 0);
    EXPECT_EQ(_audio->PlayingCount(environment), 1);
    _backend->ReleaseSource(Environment);
    EXPECT_EQ(_audio->PlayingCount(environment), 0);
    EXPECT_EQ(_backend->GroupOf(Environment), -1);
}

TEST_F(MixerAudioTest, MutedEffectsAreSilentWhileTheEnvironmentPlaysOn)
{
    const AudioSourceState muted{1.0f, true, false, "Effects"};
    _backend->PlayOneShot(Effects, muted, ClipLibrary::Get("coin"), 3.0f);
    EXPECT_EQ(CloseAndMeasure(), 0);

    ASSERT_NO_FATAL_FAILURE(SetUp());
    _backend->PlayOneShot(Effects, muted, ClipLibrary::Get("coin"), 3.0f);
    _backend->Play(Environment, {1.0f, false, true, "Environment"}, ClipLibrary::Get("environment"));
    EXPECT_GT(CloseAndMeasure(), 500);

    // Muting a source that already plays silences it at once.
    ASSERT_NO_FATAL_FAILURE(SetUp());
    _backend->Play(Environment, {1.0f, false, true, "Environment"}, ClipLibrary::Get("environment"));
    _backend->UpdateSource(Environment, {1.0f, true, true, "Environment"});
    EXPECT_EQ(CloseAndMeasure(), 0);
}

TEST_F(MixerAudioTest, MissingClipPlaysNothing)
{
    testing_support::LogCapture log;
    _backend->PlayOneShot(Effects, {}, ClipLibrary::Get("thunder"), 1.0f);
    EXPECT_EQ(_audio->PlayingCount(_backend->GroupOf(Effects)), 0);
    EXPECT_EQ(log.Count("No sound clip named 'thunder'."), 1);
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
    engine::MixerAudioBackend backend(audio);
    backend.PlayOneShot(Effects, {}, ClipLibrary::Get("coin"), 1.0f);
    backend.UpdateSource(Environment, {1.0f, true, false, "Environment"});
    EXPECT_TRUE(audio.IsMuted(backend.GroupOf(Environment)));
}
TEST(MixerAudioFallback, ASoundCardThatIsMissingPrintsNothingBesideTheOneInformationLine)
{
    testing_support::LogCapture log;
    // The sound library's own error lines would go to stderr; catch whatever reaches it while the output opens.
    const std::filesystem::path caught =
        std::filesystem::temp_directory_path() / ("velmora-stderr-" + std::to_string(getpid()) + ".txt");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(caught.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    {
        MixerAudio audio;
        audio.Open();
    }
    unsetenv("SDL_AUDIODRIVER");
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::ifstream in(caught);
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(caught);
    EXPECT_EQ(printed, "");
    // With a card the output simply opens; without one the information line says where sound went.
    EXPECT_LE(log.CountContaining("No sound device found"), 1);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}
} // namespace
