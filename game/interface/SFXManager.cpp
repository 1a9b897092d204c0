/*
 * Keeps one live player per scene and passes clips and mute flags on to its two audio sources,
 * looking each source up again on every call, so that an absent one only means a skipped sound or
 * mute.
 */
#include "game/interface/SFXManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"

namespace Velmora
{
void SFXManager::Awake()
{
    const SFXManager* current = Instance();
    if (current != nullptr && current != this)
    {
        // A second player removes its own object and must return here, or it would take the
        // instance over from the live one.
        engine::Destroy(&GetGameObject());
        return;
    }
    *_instance = this;
}

void SFXManager::PlaySoundEffect(const engine::AudioClipPtr& clip, float volume)
{
    if (!clip)
    {
        return;
    }
    engine::AudioSource* source = _sfxSource.Get();
    if (source == nullptr)
    {
        engine::Log::Warning("[SFXManager] No effects source: the sound effect '" + clip->Name() + "' is not played.");
        return;
    }
    source->PlayOneShot(clip, volume);
}

void SFXManager::MuteSFX(bool isMuted)
{
    if (engine::AudioSource* source = _sfxSource.Get())
    {
        source->SetMute(isMuted);
    }
}

void SFXManager::MuteEnv(bool isMuted)
{
    if (engine::AudioSource* source = _envSource.Get())
    {
        source->SetMute(isMuted);
    }
}
} // namespace Velmora
