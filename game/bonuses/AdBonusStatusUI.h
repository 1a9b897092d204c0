#pragma once
// One entry of the active-bonus panel: the icon of a timed bonus in force, its remaining time as text and as a
// bar; a tap opens the bonus popup with what the bonus does.

#include "engine/core/Object.h"
#include "game/bonuses/AdBonusType.h"
#include "game/bonuses/BaseAdBonusUI.h"

#include <memory>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Velmora
{
class AdBonusStatusUI : public BaseAdBonusUI
{
  public:
    // scene references
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Image> _timerBar;

    void Set(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon);
    void OnBonusEnded();
    [[nodiscard]] bool IsBonus(AdBonusType type) const;

    void Update() override;

  private:
    void ShowBonusInfo();
    void Cancel();
};
} // namespace Velmora
