#include "engine/platform/MixerAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine
{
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void MixerAudio::Open(bool silentDriver)
{
    if (_attempted)
    {
        return;
    }
    _attempted = true;
    // The dummy driver is asked for with an overriding hint, so that it wins over a driver named in the
    // environment that failed, and the hint is reset afterwards so that it does not outlive this output.
    const char* requested = std::getenv("SDL_AUDIODRIVER");
    const bool useDummy = silentDriver && (requested == nullptr || *requested == '\0');
    if (useDummy)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    bool opened = TryOpen();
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
    Mix_AllocateChannels(EffectChannels + EnvironmentChannels);
    Mix_GroupChannels(0, EffectChannels - 1, static_cast<int>(AudioGroup::Effects));
    Mix_GroupChannels(EffectChannels, EffectChannels + EnvironmentChannels - 1,
                      static_cast<int>(AudioGroup::Environment));
}

void MixerAudio::Close()
{
    if (!_open)
    {
        return;
    }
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
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr)
    {
        Log::Warning("Sound clip '" + name + "' could not be loaded: " + Mix_GetError());
        return false;
    }
    if (const auto found = _clips.find(name); found != _clips.end())
    {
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

int MixerAudio::FirstChannel(AudioGroup group) const
{
    return group == AudioGroup::Effects ? 0 : EffectChannels;
}

int MixerAudio::ChannelCount(AudioGroup group) const
{
    return group == AudioGroup::Effects ? EffectChannels : EnvironmentChannels;
}

void MixerAudio::ApplyVolume(int channel)
{
    const AudioGroup group = channel < EffectChannels ? AudioGroup::Effects : AudioGroup::Environment;
    Mix_Volume(channel, IsMuted(group) ? 0 : _channelVolume[static_cast<std::size_t>(channel)]);
}

void MixerAudio::PlayOneShot(AudioGroup group, const std::string& clip, float volumeScale)
{
    if (!_open)
    {
        return;
    }
    const auto found = _clips.find(clip);
    if (found == _clips.end())
    {
        return;
    }
    const int tag = static_cast<int>(group);
    int channel = Mix_GroupAvailable(tag);
    if (channel < 0)
    {
        channel = Mix_GroupOldest(tag);
    }
    if (channel < 0)
    {
        return;
    }
    const float base = group == AudioGroup::Effects ? EffectsBaseVolume : 1.0f;
    const float volume = std::clamp(base * volumeScale, 0.0f, 1.0f) * MIX_MAX_VOLUME;
    _channelVolume[static_cast<std::size_t>(channel)] = static_cast<int>(std::lround(volume));
    ApplyVolume(channel);
    Mix_PlayChannel(channel, found->second, 0);
}

void MixerAudio::PlayLoop(AudioGroup group, const std::string& clip, float volume)
{
    if (!_open)
    {
        return;
    }
    const auto found = _clips.find(clip);
    if (found == _clips.end())
    {
        return;
    }
    StopGroup(group);
    const int channel = FirstChannel(group);
    _channelVolume[static_cast<std::size_t>(channel)] =
        static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    ApplyVolume(channel);
    Mix_PlayChannel(channel, found->second, -1);
}

void MixerAudio::StopGroup(AudioGroup group)
{
    if (_open)
    {
        Mix_HaltGroup(static_cast<int>(group));
    }
}

void MixerAudio::SetMuted(AudioGroup group, bool muted)
{
    _muted[GroupIndex(group)] = muted;
    if (!_open)
    {
        return;
    }
    const int first = FirstChannel(group);
    for (int channel = first; channel < first + ChannelCount(group); ++channel)
    {
        ApplyVolume(channel);
    }
}

int MixerAudio::PlayingCount(AudioGroup group) const
{
    if (!_open)
    {
        return 0;
    }
    int playing = 0;
    const int first = FirstChannel(group);
    for (int channel = first; channel < first + ChannelCount(group); ++channel)
    {
        playing += Mix_Playing(channel) != 0 ? 1 : 0;
    }
    return playing;
}
} // namespace engine
