/*
 * Turns backend calls into data that can be queried, without producing sound. Starting a sound
 * appends an entry to _played and refreshes the source's record in _sources; updates, stops and
 * releases touch only that record. The two stores are independent, so clearing the played list
 * keeps source states and stop counts.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/scene/SceneHost.h"

#include <memory>

namespace engine
{
void RecordingAudioBackend::Remember(AudioSourceId source, const AudioSourceState& state)
{
    // Creates a record for a new id. The stop count is left alone, so it runs on across updates,
    // and any fresh state marks a released source as live again.
    SourceRecord& record = _sources[source];
    record.volume = state.volume;
    record.mute = state.mute;
    record.loop = state.loop;
    record.released = false;
}

void RecordingAudioBackend::Record(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                                   bool oneShot, float volumeScale)
{
    Remember(source, state);
    PlayedSound sound;
    sound.source = source;
    sound.sourceName = std::string(state.name);
    sound.clip = clip;
    // The name is copied so that CountPlayed can compare it without touching the clip; a null clip
    // is recorded under an empty name.
    sound.clipName = clip ? clip->Name() : std::string();
    sound.oneShot = oneShot;
    sound.volumeScale = volumeScale;
    sound.volume = state.volume;
    sound.mute = state.mute;
    // A one-shot never loops, even on a looping source, whose own record still keeps loop as true.
    sound.loop = oneShot ? false : state.loop;
    const SceneHost* host = SceneHost::Current();
    // Frame 0 also stands for a sound started with no current host.
    sound.frame = host != nullptr ? host->FrameCount() : 0;
    _played.push_back(std::move(sound));
}

void RecordingAudioBackend::PlayOneShot(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip,
                                        float volumeScale)
{
    Record(source, state, clip, true, volumeScale);
}

void RecordingAudioBackend::Play(AudioSourceId source, const AudioSourceState& state, const AudioClipPtr& clip)
{
    Record(source, state, clip, false, 1.0f);
}

void RecordingAudioBackend::Stop(AudioSourceId source)
{
    // A stop for an id not seen before creates a record with default settings and a count of 1.
    ++_sources[source].stops;
}

void RecordingAudioBackend::UpdateSource(AudioSourceId source, const AudioSourceState& state)
{
    Remember(source, state);
}

void RecordingAudioBackend::ReleaseSource(AudioSourceId source)
{
    _sources[source].released = true;
}

int RecordingAudioBackend::CountPlayed(const std::string& clipName) const
{
    int count = 0;
    for (const PlayedSound& sound : _played)
    {
        // Counts one-shots and clip starts alike, muted ones included.
        count += sound.clipName == clipName ? 1 : 0;
    }
    return count;
}

AudioSourceState RecordingAudioBackend::StateOf(AudioSourceId source) const
{
    // find() rather than operator[], so that a query never adds a record.
    const auto found = _sources.find(source);
    if (found == _sources.end())
    {
        return {};
    }
    // The name is not kept per source, so it comes back empty.
    return {found->second.volume, found->second.mute, found->second.loop, {}};
}

int RecordingAudioBackend::StopCount(AudioSourceId source) const
{
    const auto found = _sources.find(source);
    return found == _sources.end() ? 0 : found->second.stops;
}

bool RecordingAudioBackend::IsReleased(AudioSourceId source) const
{
    const auto found = _sources.find(source);
    return found != _sources.end() && found->second.released;
}
} // namespace engine
