#pragma once
// Test backend: records every sound started, with its source, volume scale and the source's state at that
// moment, and keeps each source's current state. Install with World::SetAudioBackend and read it back via
// World::Audio() (or keep the pointer from Install).

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

struct PlayedSound
{
    AudioSourceId source = 0;
    std::string sourceName;
    AudioClipPtr clip;
    std::string clipName;
    bool oneShot = true;
    float volumeScale = 1.0f; // 1 for Play
    float volume = 1.0f;      // the source's volume when it started
    bool mute = false;        // the source's mute flag when it started
    bool loop = false;
    std::uint64_t frame = 0;

    // Heard at all: the source was not muted when the sound started.
    [[nodiscard]] bool Audible() const { return !mute; }
};

class RecordingAudioBackend final : public AudioBackend
{
  public:
    // Makes a recording backend the world's backend and returns it (owned by the world). A template so that audio
    // never includes the world: the world's type is complete where this is called.
    template <class WorldType> static RecordingAudioBackend& Install(WorldType& world)
    {
        auto backend = std::make_unique<RecordingAudioBackend>();
        RecordingAudioBackend& result = *backend;
        world.SetAudioBackend(std::move(backend));
        return result;
    }

    void PlayOneShot(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                     float volumeScale) override;
    void Play(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip) override;
    void Stop(AudioSourceId source) override;
    void UpdateSource(AudioSourceId source, const AudioSourceState& state) override;
    void ReleaseSource(AudioSourceId source) override;

    [[nodiscard]] const std::vector<PlayedSound>& Played() const { return _played; }
    // Sounds started with the given clip name (all sources).
    [[nodiscard]] int CountPlayed(const std::string& clipName) const;
    // The source's latest state (mute, volume, loop) as last reported; a default state for an unknown id.
    [[nodiscard]] AudioSourceState StateOf(AudioSourceId source) const;
    [[nodiscard]] int StopCount(AudioSourceId source) const;
    [[nodiscard]] bool IsReleased(AudioSourceId source) const;
    void Clear() { _played.clear(); }

  private:
    struct SourceRecord
    {
        float volume = 1.0f;
        bool mute = false;
        bool loop = false;
        int stops = 0;
        bool released = false;
    };
    void Remember(AudioSourceId source, const AudioSourceState& state);
    void Record(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip, bool oneShot,
                float volumeScale);

    std::vector<PlayedSound> _played;
    std::map<AudioSourceId, SourceRecord> _sources;
};
} // namespace engine
