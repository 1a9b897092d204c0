#pragma once
// The active-bonus panel: one entry for each timed bonus type in force, made when the game manager announces a
// new one and removed when that bonus ends.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "game/bonuses/AdBonusType.h"
#include "game/bonuses/BaseAdBonusesUIController.h"

#include <memory>
#include <vector>

namespace Velmora
{
class AdBonus;
class AdBonusStatusUI;

class ActiveAdBonusesUIController : public BaseAdBonusesUIController
{
  public:
    [[nodiscard]] const std::vector<engine::Ref<AdBonusStatusUI>>& Entries() const { return _adBonusUIList; }

    void Start() override;
    void OnDestroy() override;

  private:
    void OnActiveBonusesChanged(const std::shared_ptr<AdBonus>& bonus);
    void OnActiveBonusEnded(AdBonusType type);

    std::vector<engine::Ref<AdBonusStatusUI>> _adBonusUIList;
    engine::Subscription _activeBonusesJoin;
    std::vector<engine::Subscription> _endedJoins;
};
} // namespace Velmora
