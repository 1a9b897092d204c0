#pragma once
// Where audio sources send their sound; World::Audio() returns the run's backend (NullAudioBackend unless the
// desktop layer or a test sets another). The world owns it.
//
// Contract for an implementation:
//   - Each AudioSource is known by its AudioSourceId and keeps its sounds apart from every other source's, so a
//     backend maps one source to one group of output channels (the game has an effects source and an
//     environment source). Ids are never reused within a process.
//   - Every call carries the source's current AudioSourceState. `mute` silences everything the source plays, at
//     once and for as long as it is set, without stopping it; `volume` is the source's gain in [0, 1].
//   - PlayOneShot plays the clip once, overlapping whatever the source already plays (one-shots never cut each
//     other off). Its volumeScale arrives unchanged, also above 1; the gain is volume × volumeScale, and
//     clamping it to what the output can do is the backend's business.
//   - Play starts the source's own clip from the beginning, replacing the source's previous own clip, looping
//     while state.loop is set. Stop ends the source's own clip and its one-shots.
//   - UpdateSource reports a change of mute, volume or loop; it applies to the sounds already playing.
//   - ReleaseSource: the source is disabled or destroyed. Stop its sounds and forget the id.
//   - Clips are shared: a backend holds the AudioClipPtr for as long as it plays it and may cache converted data
//     by AudioClip::Id(). All calls come from the main thread, inside the frame.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string_view>

namespace engine
{
using AudioSourceId = std::uint64_t;

struct AudioSourceState
{
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    // The source's object name, for logs and tests; valid during the call only.
    std::string_view name;
};

class AudioBackend
{
  public:
    virtual ~AudioBackend() = default;

    virtual void PlayOneShot(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                             float volumeScale) = 0;
    virtual void Play(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip) = 0;
    virtual void Stop(AudioSourceId source) = 0;
    virtual void UpdateSource(AudioSourceId source, const AudioSourceState& state) = 0;
    virtual void ReleaseSource(AudioSourceId source) = 0;
};

// Plays nothing; the default in headless runs.
class NullAudioBackend final : public AudioBackend
{
  public:
    void PlayOneShot(AudioSourceId, const AudioSourceState&, const AudioClipPtr&, float) override {}
    void Play(AudioSourceId, const AudioSourceState&, const AudioClipPtr&) override {}
    void Stop(AudioSourceId) override {}
    void UpdateSource(AudioSourceId, const AudioSourceState&) override {}
    void ReleaseSource(AudioSourceId) override {}
};
} // namespace engine
