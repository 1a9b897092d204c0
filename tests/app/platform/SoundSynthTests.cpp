// The synthesised clips: every name the game uses gives a sound, the environment track loops without a
// click, and the WAV image is one the mixer can read.

#include "engine/platform/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
using engine::SoundSynth;

TEST(SoundSynth, EveryClipIsAudibleAndWithinRange)
{
    for (const std::string& name : SoundSynth::ClipNames())
    {
        const engine::SynthesisedClip clip = SoundSynth::Synthesise(name);
        ASSERT_FALSE(clip.samples.empty()) << name;
        const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        EXPECT_GT(std::max(-static_cast<int>(*low), static_cast<int>(*high)), 2000) << name << " is too quiet";
        // Short effects stay short; only the environment track loops.
        if (name == "environment")
        {
            EXPECT_TRUE(clip.loop);
            EXPECT_GE(clip.samples.size(), static_cast<std::size_t>(SoundSynth::SampleRate) * 4);
        }
        else
        {
            EXPECT_FALSE(clip.loop) << name;
            EXPECT_LT(clip.samples.size(), static_cast<std::size_t>(SoundSynth::SampleRate)) << name;
        }
    }
}

TEST(SoundSynth, UnknownNameGivesAnEmptyClip)
{
    EXPECT_TRUE(SoundSynth::Synthesise("thunder").samples.empty());
}

TEST(SoundSynth, EnvironmentTrackJoinsItsEndToItsStart)
{
    const engine::SynthesisedClip clip = SoundSynth::Synthesise("environment");
    // The step from the last sample back to the first is no larger than the steps inside the track.
    int largestStep = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i)
    {
        largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
    }
    EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep);
}

TEST(SoundSynth, WavImageHasAPcmHeaderAndAllSamples)
{
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32000};
    const std::vector<std::uint8_t> wav = SoundSynth::EncodeWav(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    const auto read32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    EXPECT_EQ(read32(4), 44u + 8u - 8u);
    EXPECT_EQ(read32(24), 22050u);
    EXPECT_EQ(read32(40), 8u);
    EXPECT_EQ(static_cast<std::int16_t>(wav[44 + 4] | wav[44 + 5] << 8), -1000);
}
} // namespace
