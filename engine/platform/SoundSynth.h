#pragma once
// The game's sound effects and its environment track, synthesised at start-up so that nothing is downloaded.
// Mono 16-bit samples; EncodeWav wraps them in a RIFF/WAVE file image for the mixer.

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
struct SynthesisedClip
{
    std::string name;
    std::vector<std::int16_t> samples;
    bool loop = false;
};

class SoundSynth
{
  public:
    static constexpr int SampleRate = 44100;

    // Clip names: "coin", "hit", "collect", "drop", "upgrade", "spawn", "level_up", and the looping
    // "environment" track, in that order.
    [[nodiscard]] static std::vector<std::string> ClipNames();
    // An unknown name gives an empty clip.
    [[nodiscard]] static SynthesisedClip Synthesise(const std::string& name);
    [[nodiscard]] static std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples,
                                                             int sampleRate = SampleRate);
};
} // namespace engine
