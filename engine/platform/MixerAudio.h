#pragma once
// The desktop's sound output on SDL2_mixer: named clips, one channel group for effects and one for the
// environment track, mute per group. Without a sound device it falls back to the dummy driver, and if even
// that fails every call is a no-op; either way it says so in one information line and never fails.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine
{
enum class AudioGroup
{
    Effects = 0,
    Environment = 1,
};

class MixerAudio
{
  public:
    MixerAudio() = default;
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the output (see the class comment). Safe to call once; later calls do nothing. With silentDriver
    // (offscreen runs) it goes straight to the dummy driver unless SDL_AUDIODRIVER names one.
    void Open(bool silentDriver = false);
    [[nodiscard]] bool IsOpen() const { return _open; }
    // Name of the SDL audio driver in use, empty when silent.
    [[nodiscard]] const std::string& DriverName() const { return _driver; }

    // clips
    // Registers (or replaces) a clip from a WAV file image; false when the mixer refuses it or is closed.
    bool LoadClip(const std::string& name, const std::vector<std::uint8_t>& wav);
    [[nodiscard]] bool HasClip(const std::string& name) const { return _clips.contains(name); }

    // playback
    // Plays a clip once on the group; one-shots overlap. Volume 1 is the group's base volume; larger scales
    // play louder up to the mixer's maximum.
    void PlayOneShot(AudioGroup group, const std::string& clip, float volumeScale);
    // Starts a clip looping on the group, replacing what the group loops already.
    void PlayLoop(AudioGroup group, const std::string& clip, float volume);
    void StopGroup(AudioGroup group);
    void SetMuted(AudioGroup group, bool muted);
    [[nodiscard]] bool IsMuted(AudioGroup group) const { return _muted[GroupIndex(group)]; }
    // Channels of the group currently playing (0 when closed).
    [[nodiscard]] int PlayingCount(AudioGroup group) const;

    static constexpr int EffectChannels = 16;
    static constexpr int EnvironmentChannels = 2;
    // Base loudness of an effect at volume scale 1, so that the larger scales the game uses still rise.
    static constexpr float EffectsBaseVolume = 0.33f;

  private:
    [[nodiscard]] static std::size_t GroupIndex(AudioGroup group) { return static_cast<std::size_t>(group); }
    [[nodiscard]] bool TryOpen();
    [[nodiscard]] int FirstChannel(AudioGroup group) const;
    [[nodiscard]] int ChannelCount(AudioGroup group) const;
    void ApplyVolume(int channel);
    void Close();

    bool _open = false;
    bool _attempted = false;
    std::string _driver;
    std::map<std::string, Mix_Chunk*> _clips;
    std::array<bool, 2> _muted{false, false};
    std::array<int, EffectChannels + EnvironmentChannels> _channelVolume{};
};
} // namespace engine
