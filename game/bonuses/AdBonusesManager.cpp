/*
 * Keeps a cycle of one wait and one offer going. ScheduleNextSpawn starts the ShowBonus routine,
 * which either places an offer or, if it cannot, schedules another wait. Once an offer stands,
 * only its OnBonusUsed notification restarts the cycle.
 */
#include "game/bonuses/AdBonusesManager.h"

#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusDraw.h"
#include "game/bonuses/AdBonusView.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
void AdBonusesManager::Start()
{
    _trainController = GetWorld().FindFirstObjectByType<TrainController>();
    ScheduleNextSpawn();
}

void AdBonusesManager::ScheduleNextSpawn()
{
    ResetEvent();
    _lastWait = GetWorld().Rng().Range(_minSpawnIntervalTime, _maxSpawnIntervalTime);
    _spawnRoutine = StartCoroutine(ShowBonus(_lastWait));
}

void AdBonusesManager::ResetEvent()
{
    StopCoroutine(_spawnRoutine);
    _spawnRoutine = engine::CoroutineHandle();
}

engine::Routine AdBonusesManager::ShowBonus(float wait)
{
    co_await engine::WaitForSeconds{wait};
    if (!AdBonusDraw::IsOfferTime())
    {
        // A new random wait is drawn instead of checking each frame. The routine must return right
        // after, since its successor has already been started.
        ScheduleNextSpawn();
        co_return;
    }
    std::shared_ptr<AdBonus> bonus = AdBonusDraw::DrawBonus(GetWorld().Rng(), _trainController.Get());

    GridManager* grid = GridManager::Instance();
    BaseGrid* cell = grid != nullptr ? grid->GetRandomEmptyCellForBonus() : nullptr;
    AdBonusView* view = cell != nullptr ? GetWorld().Instantiate(_bonusViewTemplate, &GetTransform()) : nullptr;
    // Reached without a grid, an empty cell or an instance; the bonus drawn above is simply
    // dropped.
    if (view == nullptr)
    {
        ScheduleNextSpawn();
        co_return;
    }
    _offerJoins.clear();
    _offerJoins.push_back(view->OnBonusUsed.Join([this] { ScheduleNextSpawn(); }));
    // Emptied while the offer stands, so IsWaiting is false and the next ResetEvent does not act
    // on this finished routine.
    _spawnRoutine = engine::CoroutineHandle();
    view->Show(cell->GetTransform().Position(), std::move(bonus), AdBonusExpirationTime);
}
} // namespace Velmora
