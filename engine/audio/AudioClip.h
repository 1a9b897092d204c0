#pragma once
// A sound held in memory as interleaved PCM samples, 16-bit integers or 32-bit floats. Clips are shared by
// std::shared_ptr (components hold them as scene data); Id() is unique for the process, so a backend may keep
// its own converted copy keyed by it.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{
class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

enum class SampleFormat : std::uint8_t
{
    Int16,
    Float32,
};

class AudioClip
{
  public:
    // Interleaved samples; the count must be a whole number of frames. A bad format logs an error and gives null.
    [[nodiscard]] static AudioClipPtr FromPcm16(std::string name, int sampleRate, int channels,
                                                std::vector<std::int16_t> samples);
    [[nodiscard]] static AudioClipPtr FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] std::uint64_t Id() const { return _id; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] SampleFormat Format() const { return _format; }
    // Samples per channel.
    [[nodiscard]] std::size_t Frames() const;
    // Length in seconds.
    [[nodiscard]] double Length() const { return static_cast<double>(Frames()) / _sampleRate; }
    // Empty unless the clip has that format.
    [[nodiscard]] std::span<const std::int16_t> Pcm16() const { return _pcm16; }
    [[nodiscard]] std::span<const float> PcmFloat() const { return _pcmFloat; }

    struct Token; // restricts construction to the factories while allowing make_shared
    AudioClip(Token, std::string name, int sampleRate, int channels, SampleFormat format);

  private:
    [[nodiscard]] static bool CheckFormat(const std::string& name, int sampleRate, int channels, std::size_t samples);

    std::string _name;
    std::uint64_t _id = 0;
    int _sampleRate = 44100;
    int _channels = 1;
    SampleFormat _format = SampleFormat::Int16;
    std::vector<std::int16_t> _pcm16;
    std::vector<float> _pcmFloat;
};

struct AudioClip::Token
{
};
} // namespace engine
