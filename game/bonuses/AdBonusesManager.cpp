#include "game/bonuses/AdBonusesManager.h"

#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusView.h"
#include "game/economy/GameManager.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
namespace
{
bool IsTutorialFinished()
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->IsTutorialFinished();
}
} // namespace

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

std::vector<AdBonusType> AdBonusesManager::RetrieveAdBonusTypes() const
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

engine::Routine AdBonusesManager::ShowBonus(float wait)
{
    co_await engine::WaitForSeconds{wait};
    if (!IsTutorialFinished())
    {
        ScheduleNextSpawn();
        co_return;
    }
    const std::vector<AdBonusType> types = RetrieveAdBonusTypes();
    const int index = GetWorld().Rng().Range(0, static_cast<int>(types.size()));
    std::shared_ptr<AdBonus> bonus = AdBonus::Create(types[static_cast<std::size_t>(index)]);

    GridManager* grid = GridManager::Instance();
    BaseGrid* cell = grid != nullptr ? grid->GetRandomEmptyCellForBonus() : nullptr;
    AdBonusView* view = cell != nullptr ? GetWorld().Instantiate(_bonusViewTemplate, &GetTransform()) : nullptr;
    if (view == nullptr)
    {
        ScheduleNextSpawn();
        co_return;
    }
    _offerJoins.clear();
    _offerJoins.push_back(view->OnBonusUsed.Join([this] { ScheduleNextSpawn(); }));
    _spawnRoutine = engine::CoroutineHandle();
    view->Show(cell->GetTransform().Position(), std::move(bonus), AdBonusExpirationTime);
}
} // namespace Velmora
