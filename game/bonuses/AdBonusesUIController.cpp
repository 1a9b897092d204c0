#include "game/bonuses/AdBonusesUIController.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusUI.h"
#include "game/economy/GameManager.h"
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

std::vector<AdBonusType> AdBonusesUIController::RetrieveAdBonusTypes() const
{
    const TrainController* train = _trainController.Get();
    const bool freeWagon = train != nullptr && train->HasAnyUnitWagon();
    std::vector<AdBonusType> types;
    for (const AdBonusType type : {AdBonusType::SpeedBoost, AdBonusType::StrengthBoost, AdBonusType::InstantGold,
                                   AdBonusType::FreeCart, AdBonusType::TripleIncome})
    {
        if (type != AdBonusType::FreeCart || freeWagon)
        {
            types.push_back(type);
        }
    }
    return types;
}

engine::Routine AdBonusesUIController::ShowBonus(float wait)
{
    co_await engine::WaitForSeconds{wait};
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->IsTutorialFinished())
    {
        ScheduleNextSpawn();
        co_return;
    }
    const std::vector<AdBonusType> types = RetrieveAdBonusTypes();
    const int index = GetWorld().Rng().Range(0, static_cast<int>(types.size()));
    std::shared_ptr<AdBonus> bonus = AdBonus::Create(types[static_cast<std::size_t>(index)]);

    BaseAdBonusUI* element = GetWorld().Instantiate(GetAdBonusUITemplate(), &GetTransform());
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
    const AdBonusType type = bonus->BonusType();
    _spawnRoutine = engine::CoroutineHandle();
    offer->Set(std::move(bonus), GetAdBonusIcon(type));
    _offerJoins.clear();
    _offerJoins.push_back(offer->OnBonusUsed.Join([this] { ScheduleNextSpawn(); }));
}
} // namespace Velmora
