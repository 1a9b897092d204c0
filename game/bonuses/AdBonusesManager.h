#pragma once
// The world's bonus-offer spawner: once the tutorial is finished, after a random wait of game time it puts a
// random bonus on an empty grid cell near the track; the next wait starts when that offer is gone.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "game/bonuses/AdBonusOffer.h"
#include "game/bonuses/AdBonusType.h"

#include <vector>

namespace Velmora
{
class AdBonusView;
class TrainController;

class AdBonusesManager : public engine::Component
{
  public:
    static constexpr float AdBonusExpirationTime = AdBonusOffer::ExpirationTime;

    // scene settings
    engine::Template<AdBonusView> _bonusViewTemplate;
    float _minSpawnIntervalTime = 0.0f;
    float _maxSpawnIntervalTime = 0.0f;

    // The wait drawn last (seconds of game time).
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
