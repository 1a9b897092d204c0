#pragma once
// A levelled wagon of the train that strikes the resource blocks beside the rails. Its object carries the contact
// collider and the tag "UnitWagon"; the train controller creates, merges and destroys it.

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/train/BaseWagon.h"

#include <functional>
#include <vector>

namespace engine
{
class MeshRenderer;
class ParticleEffect;
class Text;
} // namespace engine

namespace Velmora
{
class UnitWagon : public BaseWagon
{
  public:
    // The animator's parameter id of "IsIdle".
    static constexpr int IsIdle = engine::Animator::StringToHash("IsIdle");

    // Switches the collider off, joins the camera group, sets the level and plays the spawn pop (0.7 s), then
    // calls onComplete (when given).
    void Init(int level, std::function<void()> onComplete = {});
    // The spawn pop of the model: from zero to 1.2 times its rest scale and back, then onComplete.
    void OnSpawn(std::function<void()> onComplete = {});
    // Moves the model (not the wagon) onto the wagon ahead in 0.1 s, then onComplete.
    void AnimateToNextWagonForMerge(engine::Vector3 targetPos, std::function<void()> onComplete);
    // One level more, with its effects, analytics event and, for a new highest level, the new-level popup.
    void IncreaseLevel();
    [[nodiscard]] int GetLevel() const { return _level; }
    void SetCollider(bool isActive);
    // Writes the animator's "IsIdle": true when the train stops, false when it starts.
    void SetUnitAnimation(bool isPlaying);
    // Shrinks the wagon's own transform to zero in 0.3 s, then onComplete.
    void OnDespawn(std::function<void()> onComplete);

    // set in the scene
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleEffect> _spawnVFX;
    engine::Ref<engine::ParticleEffect> _levelUpVFX;
    engine::AudioClipPtr _spawnSFX;
    engine::AudioClipPtr _levelUpSFX;
    // The body shows the level's colour: entry level - 1, the last one for every higher level.
    engine::Ref<engine::MeshRenderer> _bodyRenderer;
    std::vector<engine::MaterialPtr> _levelMaterials;

  private:
    void ShowLevel();

    int _level = 1;
    engine::Tween _spawnPop;
    engine::Vector3 _modelRestScale = engine::Vector3::One();
};
} // namespace Velmora
