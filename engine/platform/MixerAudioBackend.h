#pragma once
// The world's AudioBackend on the desktop: each audio source gets a channel group of the mixer output of its
// own (so muting the effects source leaves the environment track playing), and each clip is converted once, by
// its id, into the mixer's format. The output must outlive the backend; the desktop runner hands the world a
// silent backend again before it closes the output.

#include "engine/audio/AudioBackend.h"

#include <string>
#include <unordered_map>

namespace engine
{
class MixerAudio;

class MixerAudioBackend final : public AudioBackend
{
  public:
    explicit MixerAudioBackend(MixerAudio& output) : _output(output) {}
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayOneShot(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                     float volumeScale) override;
    void Play(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip) override;
    void Stop(AudioSourceId source) override;
    void UpdateSource(AudioSourceId source, const AudioSourceState& state) override;
    void ReleaseSource(AudioSourceId source) override;

    // The output group of a source, -1 for one not seen (or released).
    [[nodiscard]] int GroupOf(AudioSourceId source) const;

  private:
    // The source's group, made on first use; applies the state.
    int Group(AudioSourceId source, const AudioSourceState& state);
    // The output's key for the clip, loaded on first use; empty when it cannot be played.
    std::string Key(const AudioClipPtr& clip);

    MixerAudio& _output;
    std::unordered_map<AudioSourceId, int> _groups;
    std::unordered_map<std::uint64_t, std::string> _keys;
};
} // namespace engine
