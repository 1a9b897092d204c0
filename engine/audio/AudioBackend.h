#pragma once
// Where audio sources send their sound. (Filled in by the audio module.)

namespace engine
{
class AudioBackend
{
  public:
    virtual ~AudioBackend() = default;
};

// Plays nothing; the default in headless runs.
class NullAudioBackend final : public AudioBackend
{
};
} // namespace engine
