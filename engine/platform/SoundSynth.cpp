/*
 * Turns a clip name into 16-bit mono samples by pure calculation, and wraps samples in a WAV
 * image. Synthesise picks a table of notes, Render mixes them into a float buffer, and ToPcm clips
 * and scales the result. The environment track bypasses the note tables and is computed directly
 * at exactly its loop length. No state survives a call, so a name gives the same samples every
 * time. EncodeWav is a separate step that the caller applies to the finished samples.
 */
#include "engine/platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine
{
namespace
{
constexpr float TwoPi = 6.28318530718f;

// One voice of a short effect: a tone gliding from one pitch to another under an attack/decay envelope.
struct Note
{
    // Seconds from the beginning of the clip. Notes may overlap; their values add up in the mix.
    float start = 0.0f;
    float length = 0.1f;
    // Both pitches must be above zero, because Render divides by fromHz and raises the ratio to a
    // power. Noise ignores the pitch, so its table rows use 1 Hz at both ends.
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float gain = 0.5f;
    // 0 sine, 1 triangle-ish (adds odd harmonics), 2 noise
    int timbre = 0;
    // Exponential rate per second: at 6 the level falls to about 37 % after a sixth of a second.
    float decay = 6.0f;
};

std::vector<float> Render(const std::vector<Note>& notes)
{
    float end = 0.0f;
    for (const Note& note : notes)
    {
        end = std::max(end, note.start + note.length);
    }
    // The extra sample makes up for truncation, and an empty note list still yields one silent
    // sample. A 0.16 s clip gets 7056 + 1 samples.
    std::vector<float> mix(static_cast<std::size_t>(end * SoundSynth::SampleRate) + 1, 0.0f);
    std::uint32_t noise = 0x9E3779B9u;
    for (const Note& note : notes)
    {
        const auto first = static_cast<std::size_t>(note.start * SoundSynth::SampleRate);
        const auto count = static_cast<std::size_t>(note.length * SoundSynth::SampleRate);
        float phase = 0.0f;
        // Start and length are truncated separately, so the second test keeps the last note inside
        // the buffer.
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i)
        {
            const float t = static_cast<float>(i) / SoundSynth::SampleRate;
            const float u = t / note.length;
            // Glides by equal ratios rather than equal steps: from 160 to 60 Hz the halfway pitch
            // is about 98 Hz, not 110.
            const float hz = note.fromHz * std::pow(note.toHz / note.fromHz, u);
            // The phase is accumulated because the frequency changes from sample to sample;
            // computing it as hz * t would bend the glide.
            phase += TwoPi * hz / SoundSynth::SampleRate;
            // A 4 ms ramp in and a 10 ms ramp out take the note to silence at its ends, which the
            // exponential decay alone would not do, and so prevent clicks.
            const float attack = std::min(1.0f, t / 0.004f);
            const float release = std::min(1.0f, (note.length - t) / 0.01f);
            const float envelope = attack * release * std::exp(-note.decay * t);
            float value = std::sin(phase);
            if (note.timbre == 1)
            {
                value += std::sin(3.0f * phase) / 9.0f - std::sin(5.0f * phase) / 25.0f;
            }
            else if (note.timbre == 2)
            {
                // Relies on unsigned wrap-around. The state carries on from one noise note to the
                // next within a call.
                noise = noise * 1664525u + 1013904223u;
                // The upper 24 bits divided by 2^23 give 0 to just under 2, shifted here to the
                // range -1 to 1.
                value = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
            }
            mix[first + i] += note.gain * envelope * value;
        }
    }
    return mix;
}

std::vector<std::int16_t> ToPcm(const std::vector<float>& mix)
{
    std::vector<std::int16_t> pcm(mix.size());
    // Clamping comes before the cast because converting an out-of-range float to an integer is
    // undefined. Full scale maps to 32000, just inside the 16-bit limit.
    std::transform(mix.begin(), mix.end(), pcm.begin(),
                   [](float v) { return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32000.0f); });
    return pcm;
}

// A calm pad of four chords that fade into each other. Every partial completes whole cycles in the loop's
// length and the chord weights are periodic, so the track loops without a click.
std::vector<float> Environment()
{
    constexpr float Length = 8.0f;
    constexpr float Step = 1.0f / Length;
    const float chords[4][3] = {
        {220.0f, 277.18f, 329.63f}, {196.0f, 246.94f, 293.66f}, {174.61f, 220.0f, 261.63f}, {196.0f, 246.94f, 329.63f}};
    // Rounds to a multiple of 0.125 Hz: 277.18 becomes 277.125, which is 2217 whole cycles in 8 s.
    const auto quantise = [](float hz) { return std::round(hz / Step) * Step; };
    // Exactly 352800 samples, without the extra one Render adds: another sample would repeat the
    // first and disturb the seam.
    std::vector<float> mix(static_cast<std::size_t>(Length * SoundSynth::SampleRate), 0.0f);
    for (std::size_t i = 0; i < mix.size(); ++i)
    {
        const float t = static_cast<float>(i) / SoundSynth::SampleRate;
        float value = 0.0f;
        for (int k = 0; k < 4; ++k)
        {
            // Chord k peaks at 2k seconds and is silent 4 s away from that. At 1 s the first two
            // chords both weigh about 0.85, or 0.73 once squared.
            const float weight = 0.5f + 0.5f * std::cos(TwoPi * (t / Length - static_cast<float>(k) / 4.0f));
            for (const float hz : chords[k])
            {
                const float f = quantise(hz);
                value += weight * weight * (std::sin(TwoPi * f * t) + 0.25f * std::sin(TwoPi * 2.0f * f * t));
            }
            // A bass note an octave below the chord's first tone, quantised after halving so that
            // it also fits the loop.
            value += weight * weight * 0.5f * std::sin(TwoPi * quantise(chords[k][0] * 0.5f) * t);
        }
        const float swell = 0.8f + 0.2f * std::sin(TwoPi * 2.0f * t / Length);
        // The squared weights sum to 1.5 and each chord reaches at most 4.25, so the peak stays
        // near 0.38 and ToPcm never clips it.
        mix[i] = value * swell * 0.06f;
    }
    return mix;
}
} // namespace

// Each name needs a matching branch in Synthesise, which otherwise returns a clip without samples.
std::vector<std::string> SoundSynth::ClipNames()
{
    return {"coin", "hit", "collect", "drop", "upgrade", "spawn", "level_up", "environment"};
}

SynthesisedClip SoundSynth::Synthesise(const std::string& name)
{
    SynthesisedClip clip;
    clip.name = name;
    std::vector<Note> notes;
    if (name == "coin")
    {
        // Rows follow the field order of Note: start, length, two pitches, gain, timbre, decay.
        // Here the second note enters 10 ms before the first ends.
        notes = {{0.0f, 0.07f, 988.0f, 988.0f, 0.35f, 1, 8.0f}, {0.06f, 0.3f, 1319.0f, 1319.0f, 0.35f, 1, 9.0f}};
    }
    else if (name == "hit")
    {
        notes = {{0.0f, 0.16f, 160.0f, 60.0f, 0.6f, 0, 18.0f}, {0.0f, 0.06f, 1.0f, 1.0f, 0.25f, 2, 40.0f}};
    }
    else if (name == "collect")
    {
        notes = {{0.0f, 0.12f, 620.0f, 930.0f, 0.35f, 0, 14.0f}};
    }
    else if (name == "drop")
    {
        notes = {{0.0f, 0.18f, 820.0f, 320.0f, 0.35f, 1, 10.0f}};
    }
    else if (name == "upgrade")
    {
        notes = {{0.0f, 0.12f, 523.25f, 523.25f, 0.3f, 1, 6.0f},
                 {0.08f, 0.12f, 659.25f, 659.25f, 0.3f, 1, 6.0f},
                 {0.16f, 0.12f, 783.99f, 783.99f, 0.3f, 1, 6.0f},
                 {0.24f, 0.3f, 1046.5f, 1046.5f, 0.3f, 1, 5.0f}};
    }
    else if (name == "spawn")
    {
        notes = {{0.0f, 0.3f, 300.0f, 900.0f, 0.35f, 0, 5.0f}, {0.0f, 0.03f, 1.0f, 1.0f, 0.15f, 2, 30.0f}};
    }
    else if (name == "level_up")
    {
        notes = {{0.0f, 0.15f, 783.99f, 783.99f, 0.3f, 1, 4.0f},
                 {0.12f, 0.15f, 1046.5f, 1046.5f, 0.3f, 1, 4.0f},
                 {0.24f, 0.15f, 1318.5f, 1318.5f, 0.3f, 1, 4.0f},
                 {0.36f, 0.45f, 1568.0f, 1568.0f, 0.3f, 1, 3.0f},
                 {0.36f, 0.45f, 784.0f, 784.0f, 0.2f, 0, 3.0f}};
    }
    else if (name == "environment")
    {
        clip.samples = ToPcm(Environment());
        clip.loop = true;
        return clip;
    }
    else
    {
        return clip;
    }
    clip.samples = ToPcm(Render(notes));
    return clip;
}

std::vector<std::uint8_t> SoundSynth::EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate)
{
    std::vector<std::uint8_t> out;
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
        {
            out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFu));
        }
    };
    const auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Copies exactly four characters, without the terminator.
    const auto tag = [&](const char* text) { out.insert(out.end(), text, text + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.reserve(44 + dataBytes);
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte prefix: 44 header bytes minus 8 is 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample. At 44100 Hz the first is
    // 88200; all three must change together with the sample format.
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (const std::int16_t s : samples)
    {
        put16(static_cast<std::uint16_t>(s));
    }
    return out;
}
} // namespace engine
