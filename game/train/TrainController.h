#pragma once
// The locomotive's main component and the owner of the train: turns touches into driving, places the train at
// level start and restores its wagons, raises the class-wide rail-entry notification, and stops everything at
// level end.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine
{
class ParticleEffect;
}

namespace Velmora
{
class BaseGrid;
class GoldWagon;
class ResourceWagon;
class TrainGridMovement;
class UnitWagon;
class WagonManager;

class TrainController : public engine::Component
{
  public:
    // Raised each time the locomotive enters a rail; rails and mined-out blocks join it.
    static inline engine::RunLocal<engine::Notification<>> onEveryNewRailEntry;
    // True once the wagon restore at level start has finished; gates touch input and wagon hits.
    [[nodiscard]] static bool IsInitialized() { return *_isInitialized; }

    // scene references and settings
    engine::Template<UnitWagon> _unitWagonTemplate;
    engine::Ref<GoldWagon> _goldWagon;
    engine::Ref<ResourceWagon> _resourceWagon;
    engine::Ref<engine::Transform> _model;
    engine::Ref<engine::ParticleEffect> _foamVFX;
    engine::Ref<engine::ParticleEffect> _upgradeVFX;
    engine::Ref<TrainGridMovement> _gridMovement;
    engine::Ref<WagonManager> _wagonManager;
    int _maxWagonCount = 10;

    // While true, touches are ignored; the sale, the tutorial and the bonus offers write it too.
    bool _stopInputs = false;

    void InitTrain(BaseGrid* start, BaseGrid* next);
    void StopTrain();
    void ForceStopTrain();
    void IncreaseSpeed();
    void UpgradeAnimation();
    void StopOrStartGettingInputs(bool isStopped) { _stopInputs = isStopped; }
    // A unit wagon of that level at the back, counted as bought and saved; once its pop ends it merges with an
    // equal wagon ahead, and the merges chain forward. No maximum applies here.
    void AddWagonNewSystem(int level);
    // The unit wagons of the chain in train order.
    [[nodiscard]] std::vector<UnitWagon*> GetUnitWagons() const;
    [[nodiscard]] bool HasAnyUnitWagon() const;

    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] bool IsMerging() const { return _isMerging; }
    [[nodiscard]] bool HasReachedMaxWagons() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void StartTrain();
    engine::Routine InitWagons();
    UnitWagon* LoadUnitWagon(int level);
    UnitWagon* CreateUnitWagon();
    void CheckAndMergeWagons(UnitWagon* wagon);
    void MergeStep(UnitWagon* ahead, UnitWagon* merged);
    void SaveUnitWagonsState();
    void SetUnitColliders(bool isActive);

    static inline engine::RunLocal<bool> _isInitialized;

    bool _firstMove = false;
    bool _isMoving = false;
    bool _isMerging = false;
    engine::Vector3 _initialModelScale = engine::Vector3::One();
};
} // namespace Velmora
