#pragma once
// The desktop's sound output on SDL2_mixer: clips by key and channel groups, one per sound source (the game has
// an effects source and an environment source), each with its own volume and mute. Without a sound device it
// falls back to the dummy driver, and if even that fails every call is a no-op; either way it says so in one
// information line and never fails.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine
{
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
    bool LoadClip(const std::string& key, const std::vector<std::uint8_t>& wav);
    [[nodiscard]] bool HasClip(const std::string& key) const { return _clips.contains(key); }

    // groups: each owns one channel for its own clip and the rest for overlapping one-shots
    // A fresh group (the lowest free number), at full volume and not muted. Works closed too.
    [[nodiscard]] int AcquireGroup();
    // Stops the group's sounds and frees its number.
    void ReleaseGroup(int group);
    void SetVolume(int group, float volume);
    void SetMuted(int group, bool muted);
    [[nodiscard]] bool IsMuted(int group) const;

    // playback (an unknown group or clip plays nothing)
    // Plays a clip once; one-shots overlap, the oldest giving way when all channels play. The gain multiplies
    // the group's volume and may exceed 1, up to the mixer's maximum.
    void PlayOneShot(int group, const std::string& clip, float gain);
    // Starts the group's own clip from the beginning, replacing the previous one, looping while loop is set.
    void Play(int group, const std::string& clip, bool loop);
    void StopGroup(int group);
    // Channels of the group currently playing (0 when closed).
    [[nodiscard]] int PlayingCount(int group) const;

    static constexpr int ChannelsPerGroup = 8;
    // Loudness at gain 1, leaving room for the larger volume scales the game uses.
    static constexpr float Headroom = 0.33f;

  private:
    struct Group
    {
        bool used = false;
        bool muted = false;
        float volume = 1.0f;
    };
    [[nodiscard]] bool TryOpen();
    [[nodiscard]] bool Known(int group) const;
    [[nodiscard]] static int OwnChannel(int group) { return group * ChannelsPerGroup; }
    // Mixer group tag of the group's one-shot channels.
    [[nodiscard]] static int OneShotTag(int group) { return group * 2; }
    void ApplyVolume(int channel);
    void Close();

    bool _open = false;
    bool _attempted = false;
    std::string _driver;
    std::map<std::string, Mix_Chunk*> _clips;
    std::vector<Group> _groups;
    // Gain of the sound last started on each channel.
    std::vector<float> _channelGain;
};
} // namespace engine
