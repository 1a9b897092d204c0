/*
 * Alternates between a random wait and one offer button placed under this object. A failed attempt
 * goes straight to a new wait, while a successful one waits for the offer's OnBonusUsed.
 */
#include "game/bonuses/AdBonusesUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusDraw.h"
#include "game/bonuses/AdBonusUI.h"
#include "game/train/TrainController.h"

namespace Velmora
{
void AdBonusesUIController::Start()
{
    _trainController = GetWorld().FindFirstObjectByType<TrainController>();
    ScheduleNextSpawn();
}

void AdBonusesUIController::ScheduleNextSpawn()
{
    ResetEvent();
    _lastWait = GetWorld().Rng().Range(_minSpawnIntervalTime, _maxSpawnIntervalTime);
    _spawnRoutine = StartCoroutine(ShowBonus(_lastWait));
}

void AdBonusesUIController::ResetEvent()
{
    StopCoroutine(_spawnRoutine);
    _spawnRoutine = engine::CoroutineHandle();
}

engine::Routine AdBonusesUIController::ShowBonus(float wait)
{
    co_await engine::WaitForSeconds{wait};
    if (!AdBonusDraw::IsOfferTime())
    {
        ScheduleNextSpawn();
        co_return;
    }
    std::shared_ptr<AdBonus> bonus = AdBonusDraw::DrawBonus(GetWorld().Rng(), _trainController.Get());

    BaseAdBonusUI* element = GetWorld().Instantiate(GetAdBonusUITemplate(), &GetTransform());
    // Null both when nothing was made and when the element is of another type; only in the second
    // case is there an object to destroy below.
    auto* offer = dynamic_cast<AdBonusUI*>(element);
    if (offer == nullptr)
    {
        engine::Log::Error("The interface bonus offer's template does not make an AdBonusUI; no offer is shown.");
        if (element != nullptr)
        {
            engine::Destroy(&element->GetGameObject());
        }
        ScheduleNextSpawn();
        co_return;
    }
    // Read before the move: Set's arguments may be evaluated in either order, and a moved-from
    // bonus is null.
    const AdBonusType type = bonus->BonusType();
    _spawnRoutine = engine::CoroutineHandle();
    offer->Set(std::move(bonus), GetAdBonusIcon(type));
    _offerJoins.clear();
    // Joining after Set misses nothing, because Set does not raise OnBonusUsed; only Kill does.
    // Clearing first lets go of the previous offer's join.
    _offerJoins.push_back(offer->OnBonusUsed.Join([this] { ScheduleNextSpawn(); }));
}
} // namespace Velmora
