#pragma once
// The level scene's game-flow manager: every gold change, the upgrade prices and the upgrades, the train's top
// speed, the rewarded bonuses in force and their multipliers, the coin shower, the level's resource count and
// the move to the next level. One per level scene, reached through its single instance.

#include "engine/audio/AudioClip.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusType.h"
#include "game/foundation/Singleton.h"

#include <map>
#include <memory>

namespace engine
{
class TargetGroup;
}

namespace Velmora
{
class GoldStack;
class ResourceWagon;
class TrainController;

class GameManager : public Singleton<GameManager>
{
  public:
    // notifications (raised only when someone has joined)
    // A timed bonus type came into force; the payload is the bonus now in the table.
    engine::Notification<std::shared_ptr<AdBonus>> OnActiveBonusesChanged;
    // After every gold change made here.
    engine::Notification<> OnGoldChange;
    // A resource block has been counted as destroyed.
    engine::Notification<> OnResourceDestroyed;

    // set in the scene
    engine::AudioClipPtr _upgradeSFX;
    // One coin of the coin shower; coins are made fresh, not pooled.
    engine::Template<engine::Transform> _coinTemplate;
    engine::AudioClipPtr _coinSFX;
    engine::Ref<engine::TargetGroup> CameraTargetGroup;
    engine::Ref<Velmora::GoldStack> GoldStack;
    engine::Ref<Velmora::TrainController> TrainController;
    engine::Ref<Velmora::ResourceWagon> ResourceWagon;

    // queries
    // True once the move to the next level has begun; never cleared in the same scene.
    [[nodiscard]] bool IsSceneChangeStarted() const { return _isSceneChangeStarted; }
    [[nodiscard]] bool IsTutorialFinished() const;
    // Does not load the saved record: false while none is held.
    [[nodiscard]] bool IsHaveEnoughGold(int amount) const;
    [[nodiscard]] int GetSpeedUpgradeCost() const;
    [[nodiscard]] int GetCapacityUpgradeCost() const;
    [[nodiscard]] int GetBuyWagonCost() const;
    [[nodiscard]] float GetTrainSpeed() const;
    [[nodiscard]] float GetStrengthBoostValue() const;
    // The timed bonuses in force, one per type.
    [[nodiscard]] const std::map<AdBonusType, std::shared_ptr<AdBonus>>& ActiveBonuses() const
    {
        return _activeBonuses;
    }

    // gold
    // Credits the amount times the income bonus, rounded up, and raises OnGoldChange. Does nothing to the record
    // once the move to the next level has begun.
    void AddGold(int amount);
    // Spends the amount when the player has it; no save is asked for (every caller's next step saves).
    // Answers false without change once the move to the next level has begun.
    [[nodiscard]] bool TrySpendGold(int amount);

    // upgrades (the bottom panel's buttons)
    void UpgradeSpeed();
    void UpgradeCapacity();

    // A burst of 10 to 15 coins from the locomotive into the gold pile. Pays nothing.
    void SpawnCoins();

    // level flow
    // A block's durability ran out: one resource fewer, then the completion check.
    void DecreaseResourceOnDestroy();
    // Leaves for the current level's scene again without changing the record.
    void ReloadCurrentLevel();

    // camera
    void AddNewTargetForCamera(engine::Transform* target, float weight);
    void RemoveTargetFromCamera(engine::Transform* target);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] float GetSpeedBoostValue() const;
    [[nodiscard]] float GetTripleBonusMultiplier() const;
    [[nodiscard]] float BonusValueOf(AdBonusType type) const;

    // bonuses
    void RegisterBonus(const std::shared_ptr<AdBonus>& bonus);
    void OnBonusEnded(AdBonusType type);
    void UpdateBonuses(float deltaTime);
    void AddFreeWagon();

    // level end
    void CheckLevelCompletion();
    void StartNextLevel();
    engine::Routine ProceedToNextLevel();

    // One coin of the shower from the origin, handed to the pile when it lands.
    void LaunchCoin(engine::Vector3 origin);

    // the bottom panel's upgrade buttons and the top panel's gold counter
    void RefreshPanels();
    void RefreshSpeedPanel();
    void RefreshCapacityPanel();
    void RefreshGoldPanel();

    bool _isSceneChangeStarted = false;
    std::map<AdBonusType, std::shared_ptr<AdBonus>> _activeBonuses;
    std::map<AdBonusType, engine::Subscription> _bonusEndSubscriptions;
    engine::Ref<Velmora::TrainController> _trainController;
    engine::Subscription _bonusActivatedSubscription;
    engine::Subscription _levelLoadedSubscription;
};
} // namespace Velmora
