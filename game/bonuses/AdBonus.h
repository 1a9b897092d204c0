#pragma once
// One rewarded bonus: what the player gets for watching a rewarded video. Made by an offer, which holds it until
// activation; the game manager then applies an instant bonus at once and keeps a timed one until it ends.

#include "engine/core/Notification.h"
#include "engine/core/RunLocal.h"
#include "game/bonuses/AdBonusType.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Velmora
{
class AdBonus : public std::enable_shared_from_this<AdBonus>
{
  public:
    // Raised by every bonus's activation, with that bonus (class-wide, one list for the run).
    static inline engine::RunLocal<engine::Notification<std::shared_ptr<AdBonus>>> Activated;
    // Raised once when this timed bonus runs out.
    engine::Notification<AdBonusType> Ended;

    // Duration in seconds (0 for an instant bonus) and value of each type.
    static inline const std::map<AdBonusType, std::pair<float, float>> AdBonusesData{
        {AdBonusType::SpeedBoost, {120.0f, 2.0f}},   {AdBonusType::StrengthBoost, {60.0f, 2.0f}},
        {AdBonusType::InstantGold, {0.0f, 5.0f}},    {AdBonusType::FreeCart, {0.0f, 0.0f}},
        {AdBonusType::TripleIncome, {120.0f, 3.0f}},
    };

    // A new, not yet activated bonus. The instant-gold amount is fixed here: the table's factor times the
    // dearer of the two next upgrades.
    [[nodiscard]] static std::shared_ptr<AdBonus> Create(AdBonusType bonusType);

    [[nodiscard]] AdBonusType BonusType() const { return _bonusType; }
    [[nodiscard]] float BonusDuration() const { return _bonusDuration; }
    [[nodiscard]] float BonusValue() const { return _bonusValue; }
    // Remaining seconds; -1 until activation.
    [[nodiscard]] float CurrentBonusTime() const { return _currentBonusTime; }
    [[nodiscard]] bool IsTimeBonus() const { return _bonusDuration > 0.0f; }

    // The video was watched: the remaining time becomes the duration and Activated is raised.
    void OnActivated();
    // Counts the remaining time down; raises Ended once when it reaches 0.
    void UpdateTime(float deltaTime);
    // Adds the seconds to both the duration and the remaining time.
    void ExtendBonusDuration(float seconds);

    // "mm:ss" of the remaining time, "00:00" when none is left.
    [[nodiscard]] std::string GetTimeLeftDescription() const;
    [[nodiscard]] float GetBonusProgress() const;
    // The duration in whole minutes, rounded up.
    [[nodiscard]] int GetBonusDurationInMinutes() const;

    AdBonus(AdBonusType bonusType, float duration, float value);
    AdBonus(const AdBonus&) = delete;
    AdBonus& operator=(const AdBonus&) = delete;

  private:
    [[nodiscard]] static int GetInstantGoldAmount();

    const AdBonusType _bonusType;
    float _bonusDuration = 0.0f;
    const float _bonusValue = 0.0f;
    float _currentBonusTime = -1.0f;
};
} // namespace Velmora
