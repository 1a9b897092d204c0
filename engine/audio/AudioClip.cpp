/*
 * Builds read-only clips from 16-bit or float samples. Both factories run the same check first,
 * then move the samples into the one vector that matches the format tag. Frames() picks its vector
 * by that tag, so the tag and the filled vector must agree.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <atomic>

namespace engine
{
namespace
{
// Relaxed increments suffice, since ids only have to differ and order no other memory.
std::atomic<std::uint64_t> nextClipId{1};
constexpr int MaxChannels = 8;
} // namespace

AudioClip::AudioClip(Token, std::string name, int sampleRate, int channels, SampleFormat format)
    : _name(std::move(name)), _id(nextClipId.fetch_add(1, std::memory_order_relaxed)), _sampleRate(sampleRate),
      _channels(channels), _format(format)
{
}

bool AudioClip::CheckFormat(const std::string& name, int sampleRate, int channels, std::size_t samples)
{
    // The channel tests come first so that the modulo never divides by zero. Seven stereo samples
    // fail (7 % 2 is 1), while zero samples pass and give 0 frames.
    if (sampleRate <= 0 || channels <= 0 || channels > MaxChannels || samples % static_cast<std::size_t>(channels) != 0)
    {
        Log::Error("Audio clip '" + name + "' has an invalid format: " + std::to_string(sampleRate) + " Hz, " +
                   std::to_string(channels) + " channels, " + std::to_string(samples) + " samples.");
        return false;
    }
    return true;
}

AudioClipPtr AudioClip::FromPcm16(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
{
    if (!CheckFormat(name, sampleRate, channels, samples.size()))
    {
        return nullptr;
    }
    // Non-const until the samples are in; the return converts it to a pointer to const.
    auto clip = std::make_shared<AudioClip>(Token{}, std::move(name), sampleRate, channels, SampleFormat::Int16);
    clip->_pcm16 = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples)
{
    if (!CheckFormat(name, sampleRate, channels, samples.size()))
    {
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(Token{}, std::move(name), sampleRate, channels, SampleFormat::Float32);
    clip->_pcmFloat = std::move(samples);
    return clip;
}

std::size_t AudioClip::Frames() const
{
    const std::size_t samples = _format == SampleFormat::Int16 ? _pcm16.size() : _pcmFloat.size();
    return samples / static_cast<std::size_t>(_channels);
}
} // namespace engine
