#pragma once
// The interface's bonus-offer spawner: once the tutorial is finished, after a random wait of game time it puts
// a random bonus offer button into its own area; the next wait starts when that offer is gone.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "game/bonuses/AdBonusType.h"
#include "game/bonuses/BaseAdBonusesUIController.h"

#include <vector>

namespace Velmora
{
class TrainController;

class AdBonusesUIController : public BaseAdBonusesUIController
{
  public:
    // scene settings
    float _minSpawnIntervalTime = 0.0f;
    float _maxSpawnIntervalTime = 0.0f;

    [[nodiscard]] float LastSpawnWait() const { return _lastWait; }
    [[nodiscard]] bool IsWaiting() const { return _spawnRoutine.IsRunning(); }

    void Start() override;

  private:
    void ScheduleNextSpawn();
    void ResetEvent();
    engine::Routine ShowBonus(float wait);

    engine::CoroutineHandle _spawnRoutine;
    engine::Ref<TrainController> _trainController;
    float _lastWait = 0.0f;
    std::vector<engine::Subscription> _offerJoins;
};
} // namespace Velmora
