#pragma once
// A resource block on a cell outside the rail ring. Unit wagons strike it as they pass; each hit knocks two
// pieces onto the nearest rail. Mined out, it shrinks away, counts as one resource fewer, and after some more
// rail entries its cell becomes rail.

#include "engine/audio/AudioClip.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "game/grid/BaseEntity.h"

#include <functional>
#include <optional>
#include <string>

namespace engine
{
class HighlightEffect;
class Transform;
} // namespace engine

namespace Velmora
{
class ResourceEntity : public BaseEntity
{
  public:
    ResourceEntity() : BaseEntity(Kind::Resource) {}

    // Durability lost to one hit of a level-1 wagon without bonus is BaseUnitWagonDamage.
    static constexpr float HitSoundVolume = 0.5f;
    static constexpr float EffectLifetime = 2.0f;
    static constexpr float PieceScale = 0.2f;

    void OnRemove() override {}
    void OnAdd() override {}

    [[nodiscard]] const std::optional<std::string>& GetResourceTypeId() const { return _resourceTypeId; }
    // The block is mined out and shrunk, and waits to become rail.
    [[nodiscard]] bool IsReadyForRail() const { return _isReadyForRail; }
    [[nodiscard]] int CurrentDurability() const { return _currentDurability; }
    [[nodiscard]] int RailCounter() const { return _railCounter; }

    // One strike of a wagon of that level; onFinished runs after a hit that mined the block out.
    void OnHit(int wagonLevel, std::function<void()> onFinished = {});
    [[nodiscard]] int GetDamagePerHit(int wagonLevel) const;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // set in the scene
    std::optional<std::string> _resourceTypeId;
    int _resourceLevel = 1;
    engine::AudioClipPtr _hitSFX;
    engine::Ref<engine::HighlightEffect> _hitHighlight;

  protected:
    bool _isReadyForRail = false;

  private:
    void DropResource();
    void Squash();
    void Finish();
    void OnShrinkComplete();
    void CountRailEntry();
    [[nodiscard]] engine::Transform& AnimationTarget() const;

    int _railCounter = 0;
    int _currentDurability = 0;
    engine::Subscription _railEntrySubscription;
};
} // namespace Velmora
