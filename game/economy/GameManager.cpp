#include "game/economy/GameManager.h"

#include "engine/world/World.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/foundation/GameConstants.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
void GameManager::Awake()
{
    Singleton<GameManager>::Awake();
    AnalyticsEventSender::ResetQueue();
}

void GameManager::Start()
{
    GetWorld().SetTargetFrameRate(120);
    _trainController = GetWorld().FindFirstObjectByType<TrainController>();
}

bool GameManager::IsTutorialFinished() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    return save != nullptr && save->IsTutorialFinished();
}

float GameManager::GetTrainSpeed() const
{
    SaveDataManager* save = SaveDataManager::Instance();
    const int speedLevel = save != nullptr ? save->CurrentSpeedUpgradeLevel() : 1;
    float base = GameConstants::BaseTrainSpeed;
    if (speedLevel >= 2)
    {
        base =
            GameConstants::BaseTrainSpeed + static_cast<float>(speedLevel - 1) * GameConstants::TrainSpeedUpgradeFactor;
    }
    return base * GetSpeedBoostValue();
}
} // namespace Velmora
