/*
 * Plays sound clips through SDL_mixer, with the mixer's channels split into equal consecutive
 * blocks, one per group. The first channel of a block belongs to Play, the others are tagged for
 * PlayOneShot. Groups may be acquired before or after Open, but clips load only while the output
 * is open, and the playing calls do nothing otherwise. A channel's loudness combines its own gain
 * with its group's volume and mute state, and ApplyVolume passes the result to the mixer.
 */
#include "engine/platform/MixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace engine
{
namespace
{
// The sound library under SDL prints several error lines of its own to stderr when a machine has no sound card,
// before SDL moves on to the next driver. Its error handler is swapped for one that drops them, so that the one
// information line below is all a player sees. The library is looked up at run time: where it is missing there
// is nothing to silence.
using SoundLibraryErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                          const char* format, ...);

void DropSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

void SilenceSoundLibraryErrors()
{
    // A static initialiser runs once per process, however many outputs are opened.
    static const bool silenced = [] {
        // Kept loaded for the life of the process, so the handler outlives SDL closing its own handle.
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (library == nullptr)
        {
            return false;
        }
        using SetHandler = int (*)(SoundLibraryErrorHandler);
        const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
        return setHandler != nullptr && setHandler(&DropSoundLibraryError) == 0;
    }();
    (void)silenced;
}
} // namespace

MixerAudio::~MixerAudio()
{
    Close();
}

bool MixerAudio::TryOpen()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    {
        // Undoes the initialisation, so that a second attempt starts the audio subsystem afresh
        // and chooses its driver again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerAudio::Open(bool silentDriver)
{
    // One attempt per object: neither a failure nor Close clears the flag, so later calls return
    // at once.
    if (_attempted)
    {
        return;
    }
    _attempted = true;
    // The dummy driver is asked for with an overriding hint, so that it wins over a driver named in the
    // environment that failed, and the hint is reset afterwards so that it does not outlive this output.
    SilenceSoundLibraryErrors();
    const char* requested = std::getenv("SDL_AUDIODRIVER");
    // A driver named in the environment goes before the request for silence. Without one,
    // silentDriver selects the dummy driver straight away and no real device is tried.
    const bool useDummy = silentDriver && (requested == nullptr || *requested == '\0');
    if (useDummy)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    bool opened = TryOpen();
    // A real driver was tried first, so the dummy one is still left as a fallback.
    if (!opened && !useDummy)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened = TryOpen();
        Log::Info(opened ? "No sound device found; playing through the silent audio driver."
                         : "No sound device found; sound is off.");
    }
    else if (!opened)
    {
        Log::Info("No sound device found; sound is off.");
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened)
    {
        return;
    }
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    // Gives channels to the groups acquired before opening. With 4 channels per group, for
    // example, group 2 would own 8 to 11: 8 for Play, 9 to 11 tagged for one-shots.
    Mix_AllocateChannels(static_cast<int>(_groups.size()) * ChannelsPerGroup);
    for (std::size_t group = 0; group < _groups.size(); ++group)
    {
        const int first = OwnChannel(static_cast<int>(group));
        Mix_GroupChannels(first + 1, first + ChannelsPerGroup - 1, OneShotTag(static_cast<int>(group)));
    }
}

void MixerAudio::Close()
{
    if (!_open)
    {
        return;
    }
    // The order matters: channels stop before their chunks are freed, and chunks are freed before
    // the device closes. The groups and their settings stay.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _clips)
    {
        Mix_FreeChunk(chunk);
    }
    _clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

bool MixerAudio::LoadClip(const std::string& name, const std::vector<std::uint8_t>& wav)
{
    if (!_open || wav.empty())
    {
        return false;
    }
    // The last argument makes the mixer close the stream itself. The chunk holds its own decoded
    // samples, so wav is needed only during this call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr)
    {
        Log::Warning("Sound clip '" + name + "' could not be loaded: " + Mix_GetError());
        return false;
    }
    if (const auto found = _clips.find(name); found != _clips.end())
    {
        // Any channel might still be playing the old chunk and none is tracked by clip, so all of
        // them stop before it is freed. The new chunk was loaded first, so a failed load leaves
        // the old clip usable.
        Mix_HaltChannel(-1);
        Mix_FreeChunk(found->second);
        found->second = chunk;
    }
    else
    {
        _clips.emplace(name, chunk);
    }
    return true;
}

bool MixerAudio::Known(int group) const
{
    // Released groups fail this test as well, so calls with an old number do nothing until the
    // slot is handed out again.
    return group >= 0 && group < static_cast<int>(_groups.size()) && _groups[static_cast<std::size_t>(group)].used;
}

int MixerAudio::AcquireGroup()
{
    // Released slots are reused first, which keeps the number of channels from growing with every
    // acquire and release.
    for (std::size_t group = 0; group < _groups.size(); ++group)
    {
        if (!_groups[group].used)
        {
            _groups[group] = Group{true, false, 1.0f};
            return static_cast<int>(group);
        }
    }
    const int group = static_cast<int>(_groups.size());
    _groups.push_back(Group{true, false, 1.0f});
    // ApplyVolume indexes this by channel, so it has to grow with the groups even while the output
    // is closed.
    _channelGain.resize(_groups.size() * ChannelsPerGroup, 0.0f);
    if (_open)
    {
        // Growing keeps the channels already playing.
        Mix_AllocateChannels(static_cast<int>(_groups.size()) * ChannelsPerGroup);
        const int first = OwnChannel(group);
        Mix_GroupChannels(first + 1, first + ChannelsPerGroup - 1, OneShotTag(group));
    }
    return group;
}

void MixerAudio::ReleaseGroup(int group)
{
    if (!Known(group))
    {
        return;
    }
    // Must come before the slot is cleared, because StopGroup ignores a group that is no longer in
    // use.
    StopGroup(group);
    _groups[static_cast<std::size_t>(group)] = Group{};
}

void MixerAudio::SetVolume(int group, float volume)
{
    if (!Known(group))
    {
        return;
    }
    _groups[static_cast<std::size_t>(group)].volume = std::clamp(volume, 0.0f, 1.0f);
    // Reaches the sounds already playing, not just later ones.
    for (int channel = OwnChannel(group); channel < OwnChannel(group) + ChannelsPerGroup; ++channel)
    {
        ApplyVolume(channel);
    }
}

void MixerAudio::SetMuted(int group, bool muted)
{
    if (!Known(group))
    {
        return;
    }
    // Muting only sets the channels' volume to zero. The sounds run on, and unmuting lets them be
    // heard from wherever they have got to.
    _groups[static_cast<std::size_t>(group)].muted = muted;
    for (int channel = OwnChannel(group); channel < OwnChannel(group) + ChannelsPerGroup; ++channel)
    {
        ApplyVolume(channel);
    }
}

bool MixerAudio::IsMuted(int group) const
{
    return Known(group) && _groups[static_cast<std::size_t>(group)].muted;
}

void MixerAudio::ApplyVolume(int channel)
{
    if (!_open)
    {
        return;
    }
    // Whole division finds the group, since each group's channels lie side by side.
    const Group& group = _groups[static_cast<std::size_t>(channel / ChannelsPerGroup)];
    // A one-shot gain above 1 can make up for a low group volume or the headroom, but the product
    // stops at 1. A product of 0.5 gives 64 of the mixer's 128 steps.
    const float gain =
        std::clamp(Headroom * group.volume * _channelGain[static_cast<std::size_t>(channel)], 0.0f, 1.0f);
    Mix_Volume(channel, group.muted ? 0 : static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void MixerAudio::PlayOneShot(int group, const std::string& clip, float gain)
{
    const auto found = _clips.find(clip);
    if (!_open || !Known(group) || found == _clips.end())
    {
        return;
    }
    const int tag = OneShotTag(group);
    int channel = Mix_GroupAvailable(tag);
    // With every one-shot channel busy, the sound that started first is cut off for the new one.
    // If the mixer offers no channel at all, the clip is dropped.
    if (channel < 0)
    {
        channel = Mix_GroupOldest(tag);
    }
    if (channel < 0)
    {
        return;
    }
    _channelGain[static_cast<std::size_t>(channel)] = std::max(gain, 0.0f);
    // Set before playing, so that the sound does not begin at the volume left by the channel's
    // previous one.
    ApplyVolume(channel);
    Mix_PlayChannel(channel, found->second, 0);
}

void MixerAudio::Play(int group, const std::string& clip, bool loop)
{
    const auto found = _clips.find(clip);
    if (!_open || !Known(group) || found == _clips.end())
    {
        return;
    }
    const int channel = OwnChannel(group);
    // A group has one channel for Play, so a new clip replaces the one before it and leaves the
    // one-shots alone.
    Mix_HaltChannel(channel);
    _channelGain[static_cast<std::size_t>(channel)] = 1.0f;
    ApplyVolume(channel);
    // The mixer counts repeats: -1 loops until stopped, 0 plays once.
    Mix_PlayChannel(channel, found->second, loop ? -1 : 0);
}

void MixerAudio::StopGroup(int group)
{
    if (!_open || !Known(group))
    {
        return;
    }
    for (int channel = OwnChannel(group); channel < OwnChannel(group) + ChannelsPerGroup; ++channel)
    {
        Mix_HaltChannel(channel);
    }
}

int MixerAudio::PlayingCount(int group) const
{
    if (!_open || !Known(group))
    {
        return 0;
    }
    int playing = 0;
    for (int channel = OwnChannel(group); channel < OwnChannel(group) + ChannelsPerGroup; ++channel)
    {
        // Muted sounds count too, since their channels keep running.
        playing += Mix_Playing(channel) != 0 ? 1 : 0;
    }
    return playing;
}
} // namespace engine
