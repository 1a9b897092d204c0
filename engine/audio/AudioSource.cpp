/*
 * Keeps a source's settings and playback flag, and passes them to the host's AudioBackend while
 * the component is active and enabled. Each backend call that starts a sound or updates the source
 * carries a fresh State(). Nothing here hears back from the backend, so IsPlaying() works from the
 * flag and the host's clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"

#include <algorithm>

namespace engine
{
AudioSourceState AudioSource::State() const
{
    return {_volume, _mute, _loop, GetGameObject().Name()};
}

void AudioSource::Report()
{
    // A change made while disabled is only stored; OnEnable sends it later.
    if (IsActiveAndEnabled())
    {
        Host().Service<AudioBackend>()->UpdateSource(SourceId(), State());
    }
}

void AudioSource::SetMute(bool mute)
{
    if (_mute != mute)
    {
        _mute = mute;
        Report();
    }
}

void AudioSource::SetVolume(float volume)
{
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a source already at 1 reports nothing.
    if (_volume != clamped)
    {
        _volume = clamped;
        Report();
    }
}

void AudioSource::SetLoop(bool loop)
{
    if (_loop != loop)
    {
        _loop = loop;
        Report();
    }
}

bool AudioSource::CheckPlayable() const
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning("Audio source on '" + GetGameObject().Name() + "' is disabled; nothing played.");
        return false;
    }
    return true;
}

void AudioSource::Play()
{
    // The clip is tested first, so a source without one stays silent even in the log.
    if (!_clip || !CheckPlayable())
    {
        return;
    }
    Host().Service<AudioBackend>()->Play(SourceId(), State(), _clip);
    _playing = true;
    _startedUs = Host().RealTimeUs();
}

void AudioSource::Stop()
{
    // Cleared even when disabled, where the backend call is skipped.
    _playing = false;
    if (IsActiveAndEnabled())
    {
        Host().Service<AudioBackend>()->Stop(SourceId());
    }
}

bool AudioSource::IsPlaying() const
{
    if (!_playing || !_clip)
    {
        return false;
    }
    if (_loop)
    {
        return true;
    }
    // Microseconds to seconds: with a 2-second clip, 500,000 gives 0.5 and still plays, 3,000,000
    // gives 3 and does not.
    const double elapsed = static_cast<double>(Host().RealTimeUs() - _startedUs) * 1e-6;
    return elapsed < _clip->Length();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (!clip)
    {
        Log::Warning("PlayOneShot on '" + GetGameObject().Name() + "' was called without a clip.");
        return;
    }
    if (!CheckPlayable())
    {
        return;
    }
    Host().Service<AudioBackend>()->PlayOneShot(SourceId(), State(), clip, volumeScale);
}

void AudioSource::OnEnable()
{
    // Sent before Play() and even without a clip, so the backend has the current settings first.
    Host().Service<AudioBackend>()->UpdateSource(SourceId(), State());
    if (playOnAwake && _clip)
    {
        Play();
    }
}

void AudioSource::OnDisable()
{
    _playing = false;
    Host().Service<AudioBackend>()->ReleaseSource(SourceId());
}
} // namespace engine
