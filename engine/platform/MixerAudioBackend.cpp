/*
 * Turns playback requests for audio sources into calls on the mixer output. Play and PlayOneShot
 * first find or acquire the source's output group, then look up the clip's key, converting and
 * loading the clip on first use, and start playback when that key is not empty. A group stays with
 * its source until ReleaseSource or the destructor gives it back to the output.
 */
#include "engine/platform/MixerAudioBackend.h"

#include "engine/audio/SoundSynth.h"
#include "engine/platform/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{
MixerAudioBackend::~MixerAudioBackend()
{
    for (const auto& [source, group] : _groups)
    {
        _output.ReleaseGroup(group);
    }
}

int MixerAudioBackend::Group(AudioSourceId source, const AudioSourceState& state)
{
    auto found = _groups.find(source);
    if (found == _groups.end())
    {
        found = _groups.emplace(source, _output.AcquireGroup()).first;
    }
    // Volume and mute are pushed for known and new sources alike, which is all that UpdateSource
    // relies on.
    _output.SetVolume(found->second, state.volume);
    _output.SetMuted(found->second, state.mute);
    return found->second;
}

std::string MixerAudioBackend::Key(const AudioClipPtr& clip)
{
    if (!clip)
    {
        return {};
    }
    if (const auto found = _keys.find(clip->Id()); found != _keys.end())
    {
        return found->second;
    }
    // The id keeps clips of the same name apart: two clips "hit" with ids 3 and 7 become "hit#3"
    // and "hit#7".
    std::string key = clip->Name() + "#" + std::to_string(clip->Id());
    std::vector<std::int16_t> converted;
    std::span<const std::int16_t> samples = clip->Pcm16();
    if (clip->Format() == SampleFormat::Float32)
    {
        converted.reserve(clip->PcmFloat().size());
        for (const float sample : clip->PcmFloat())
        {
            // Clamping first keeps the result within 16 bits: 1.5 gives 32767, 0.5 gives 16384 and
            // -1 gives -32767.
            converted.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
        }
        // The span only points into the vector, so the vector must live until EncodeWav has read
        // it.
        samples = converted;
    }
    if (!_output.LoadClip(key, SoundSynth::EncodeWav(samples, clip->SampleRate(), clip->Channels())))
    {
        // Closed output or a refused clip: remembered as unplayable so that it is not converted again.
        key.clear();
    }
    _keys.emplace(clip->Id(), key);
    return key;
}

void MixerAudioBackend::PlayOneShot(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                                    float volumeScale)
{
    const int group = Group(source, state);
    if (const std::string key = Key(clip); !key.empty())
    {
        _output.PlayOneShot(group, key, volumeScale);
    }
}

void MixerAudioBackend::Play(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip)
{
    // Fetched before the key, so the state is applied even when the clip is null or unplayable.
    const int group = Group(source, state);
    if (const std::string key = Key(clip); !key.empty())
    {
        _output.Play(group, key, state.loop);
    }
}

void MixerAudioBackend::Stop(AudioSourceId source)
{
    if (const auto found = _groups.find(source); found != _groups.end())
    {
        _output.StopGroup(found->second);
    }
}

void MixerAudioBackend::UpdateSource(AudioSourceId source, const AudioSourceState& state)
{
    (void)Group(source, state);
}

void MixerAudioBackend::ReleaseSource(AudioSourceId source)
{
    if (const auto found = _groups.find(source); found != _groups.end())
    {
        _output.ReleaseGroup(found->second);
        _groups.erase(found);
    }
}

int MixerAudioBackend::GroupOf(AudioSourceId source) const
{
    const auto found = _groups.find(source);
    return found != _groups.end() ? found->second : -1;
}
} // namespace engine
