/*
 * Holds a bonus's values and runs its clock. Create fixes type, duration and value, activation
 * starts the clock and announces the bonus, and UpdateTime then counts down until Ended is raised.
 */
#include "game/bonuses/AdBonus.h"

#include "engine/core/TextFormat.h"
#include "game/economy/GameManager.h"

#include <algorithm>
#include <cmath>

namespace Velmora
{
AdBonus::AdBonus(AdBonusType bonusType, float duration, float value)
    : _bonusType(bonusType), _bonusDuration(duration), _bonusValue(value)
{
}

std::shared_ptr<AdBonus> AdBonus::Create(AdBonusType bonusType)
{
    const auto row = AdBonusesData.find(bonusType);
    const float duration = row != AdBonusesData.end() ? row->second.first : 0.0f;
    float value = row != AdBonusesData.end() ? row->second.second : 0.0f;
    if (bonusType == AdBonusType::InstantGold)
    {
        // With upgrades costing 40 and 60 the table's factor 5 gives 5 * 60 = 300 gold; without a
        // game manager it gives 0.
        value *= static_cast<float>(GetInstantGoldAmount());
    }
    return std::make_shared<AdBonus>(bonusType, duration, value);
}

int AdBonus::GetInstantGoldAmount()
{
    const GameManager* gameManager = GameManager::Instance();
    if (gameManager == nullptr)
    {
        return 0;
    }
    return std::max(gameManager->GetCapacityUpgradeCost(), gameManager->GetSpeedUpgradeCost());
}

void AdBonus::OnActivated()
{
    _currentBonusTime = _bonusDuration;
    if (Activated->ListenerCount() > 0)
    {
        // shared_from_this needs a shared_ptr owner, which Create provides; a bonus built on the
        // stack could not be announced.
        Activated->Raise(shared_from_this());
    }
}

void AdBonus::UpdateTime(float deltaTime)
{
    // Stops bonuses that are not activated (-1), instant (0) or already over, which is why Ended
    // is not raised twice: 0.5 left minus 0.7 raises it, and the next call returns here.
    if (!(_currentBonusTime > 0.0f))
    {
        return;
    }
    _currentBonusTime -= deltaTime;
    if (_currentBonusTime <= 0.0f && Ended.ListenerCount() > 0)
    {
        Ended.Raise(_bonusType);
    }
}

void AdBonus::ExtendBonusDuration(float seconds)
{
    _bonusDuration += seconds;
    _currentBonusTime += seconds;
}

std::string AdBonus::GetTimeLeftDescription() const
{
    if (!(_currentBonusTime > 0.0f))
    {
        return "00:00";
    }
    const double remaining = static_cast<double>(_currentBonusTime);
    // 95.7 seconds left give 1 minute and 35 seconds, shown as "01:35"; fractions are dropped.
    const double minutes = std::floor(remaining / 60.0);
    const double seconds = std::floor(remaining - 60.0 * minutes);
    return engine::TextFormat::Format("{0:00}:{1:00}", static_cast<long long>(minutes),
                                      static_cast<long long>(seconds));
}

float AdBonus::GetBonusProgress() const
{
    return _currentBonusTime / _bonusDuration;
}

int AdBonus::GetBonusDurationInMinutes() const
{
    return static_cast<int>(std::ceil(_bonusDuration / 60.0f));
}
} // namespace Velmora
