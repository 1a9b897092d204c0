/*
 * Shows one running bonus and refreshes its timer text and bar each frame from the bonus itself,
 * keeping no time of its own. A click leads through ShowBonusInfo to the shared popup, and
 * OnBonusEnded removes the entry.
 */
#include "game/bonuses/AdBonusStatusUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/BaseAdBonusesUIController.h"
#include "game/interface/UIManager.h"

#include <algorithm>

namespace Velmora
{
void AdBonusStatusUI::Set(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon)
{
    // The listener holds a Ref instead of this, so a click that comes after the entry is gone
    // finds null and does nothing.
    const engine::Ref<AdBonusStatusUI> self = this;
    Init(std::move(bonus), icon, [self] {
        if (AdBonusStatusUI* entry = self.Get())
        {
            entry->ShowBonusInfo();
        }
    });
    // Fills text and bar at once, so the template's own values are not seen first.
    Update();
}

void AdBonusStatusUI::Update()
{
    if (TimeAdBonus == nullptr)
    {
        return;
    }
    if (engine::Text* timer = _timerText.Get())
    {
        timer->text = TimeAdBonus->GetTimeLeftDescription();
    }
    if (engine::Image* bar = _timerBar.Get())
    {
        const float duration = TimeAdBonus->BonusDuration();
        // A time of 30 with a duration of 120 fills 0.25 of the bar. A zero duration gives an
        // empty bar instead of a division by zero.
        const float share = duration > 0.0f ? TimeAdBonus->CurrentBonusTime() / duration : 0.0f;
        bar->SetFillAmount(std::max(0.0f, share));
    }
}

bool AdBonusStatusUI::IsBonus(AdBonusType type) const
{
    return TimeAdBonus != nullptr && TimeAdBonus->BonusType() == type;
}

void AdBonusStatusUI::ShowBonusInfo()
{
    // InstantGold and FreeCart have no active text, so a tap on such an entry opens nothing.
    if (TimeAdBonus == nullptr || !BaseAdBonusesUIController::ActiveAdBonusInfo().contains(TimeAdBonus->BonusType()))
    {
        return;
    }
    UIManager* ui = UIManager::Instance();
    AdBonusPopup* popup = ui != nullptr ? ui->AdBonusPopup().Get() : nullptr;
    if (popup == nullptr)
    {
        return;
    }
    const engine::Ref<AdBonusStatusUI> self = this;
    popup->Show(
        BaseAdBonusesUIController::Title(TimeAdBonus->BonusType()),
        BaseAdBonusesUIController::ActiveDescription(*TimeAdBonus), nullptr,
        [self] {
            if (AdBonusStatusUI* entry = self.Get())
            {
                entry->Cancel();
            }
        },
        "Close");
}

// Empty, yet passed to the popup: without a cancel callback the popup would hide its close button.
// The popup closes itself after the call.
void AdBonusStatusUI::Cancel() {}

void AdBonusStatusUI::OnBonusEnded()
{
    // Dropped first, so an Update or a tap that still comes finds no bonus and returns.
    TimeAdBonus.reset();
    engine::Destroy(&GetGameObject());
}
} // namespace Velmora
