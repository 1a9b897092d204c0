/*
 * Builds clips from 16-bit and float samples, checks the frames and length derived from them, and
 * checks that an impossible format gives a null clip and an error line.
 */
#include "engine/audio/AudioClip.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::AudioClip;

TEST(AudioClip, HoldsInterleavedSamplesOfEitherFormat)
{
    // 44100 samples over 2 channels are 22050 frames, and at 22050 Hz that is 1.0 second.
    const auto pcm = AudioClip::FromPcm16("hit", 22050, 2, std::vector<std::int16_t>(44100, 100));
    ASSERT_NE(pcm, nullptr);
    EXPECT_EQ(pcm->Name(), "hit");
    EXPECT_EQ(pcm->Format(), engine::SampleFormat::Int16);
    EXPECT_EQ(pcm->Frames(), 22050u);
    EXPECT_DOUBLE_EQ(pcm->Length(), 1.0);
    EXPECT_TRUE(pcm->PcmFloat().empty());

    // One channel: 4800 frames at 48000 Hz last 0.1 seconds.
    const auto floats = AudioClip::FromFloat("coin", 48000, 1, std::vector<float>(4800, 0.5f));
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(floats->Format(), engine::SampleFormat::Float32);
    EXPECT_DOUBLE_EQ(floats->Length(), 0.1);
    EXPECT_NE(floats->Id(), pcm->Id());
}

TEST(AudioClip, BadFormatsAreRefusedWithALogLine)
{
    testing_support::LogCapture log;
    // Three samples cannot be split into whole frames of 2 channels.
    EXPECT_EQ(AudioClip::FromPcm16("odd", 44100, 2, std::vector<std::int16_t>(3)), nullptr);
    EXPECT_EQ(AudioClip::FromFloat("rate", 0, 1, {}), nullptr);
    EXPECT_EQ(AudioClip::FromFloat("channels", 44100, 0, {}), nullptr);
    EXPECT_EQ(log.Count("Audio clip 'odd' has an invalid format: 44100 Hz, 2 channels, 3 samples."), 1);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 3);
}
} // namespace
