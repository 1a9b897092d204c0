#pragma once
// The level scene's sound-effect player: plays clips once on its effects source and mutes or unmutes the effects
// and the environment (music) sources. One per scene; the first live one is the instance.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"

namespace Velmora
{
class SFXManager : public engine::Component
{
  public:
    // The scene's player, or nullptr when none is alive.
    [[nodiscard]] static SFXManager* Instance() { return _instance->Get(); }

    // Plays the clip once over the effects source's other sounds, volume as the volume scale (also above 1).
    // Without a clip nothing happens.
    void PlaySoundEffect(const engine::AudioClipPtr& clip, float volume);
    void MuteSFX(bool isMuted);
    void MuteEnv(bool isMuted);

    // set in the scene
    void SetSources(engine::Ref<engine::AudioSource> sfxSource, engine::Ref<engine::AudioSource> envSource)
    {
        _sfxSource = sfxSource;
        _envSource = envSource;
    }

    void Awake() override;

  private:
    static inline engine::RunLocal<engine::Ref<SFXManager>> _instance;

    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _envSource;
};
} // namespace Velmora
