#pragma once
// A sound emitter on an object: its own clip (Play/Stop, optionally looping) and any number of overlapping
// one-shots, all under the source's mute flag and volume. The world's AudioBackend does the playing.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine
{
class AudioSource final : public Component
{
  public:
    // Starts the source's clip whenever the component becomes active and enabled.
    bool playOnAwake = false;

    [[nodiscard]] AudioSourceId SourceId() const { return Serial(); }

    // settings (each change reaches the backend at once)
    [[nodiscard]] const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute);
    [[nodiscard]] float Volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // playback
    // Plays the source's clip from the start; without a clip nothing happens.
    void Play();
    // Ends the source's clip and its one-shots.
    void Stop();
    // The source's own clip is playing (one-shots do not count); muted playback counts as playing.
    [[nodiscard]] bool IsPlaying() const;
    // Plays the clip once over everything else; volumeScale reaches the backend unchanged, also above 1.
    // Without a clip, or on a disabled source, it logs a warning and plays nothing.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

  private:
    [[nodiscard]] AudioSourceState State() const;
    [[nodiscard]] bool CheckPlayable() const;
    void Report();

    AudioClipPtr _clip;
    bool _mute = false;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playing = false;
    std::int64_t _startedUs = 0;
};
} // namespace engine
