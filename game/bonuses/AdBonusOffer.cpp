/*
 * Stateless steps of a bonus offer, in the order announce, count down, open the popup, then either
 * cancel or request the video and activate. The caller owns the bonus, the countdown value and the
 * flag that pauses it. The bool results tell the caller what to do next: remove the offer, pause
 * its countdown or leave it standing.
 */
#include "game/bonuses/AdBonusOffer.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/BaseAdBonusesUIController.h"
#include "game/interface/UIManager.h"

#include <string>

namespace Velmora
{
void AdBonusOffer::Announce(const AdBonus& bonus)
{
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusAvailable(bonus.BonusType()));
}

bool AdBonusOffer::CountDown(float& expireTime, bool counting, float unscaledDeltaTime)
{
    // True comes back for one call only: 0.01 left less a frame of 0.02 gives -0.01 and true, and
    // the next call stops here with false.
    if (!counting || expireTime <= 0.0f)
    {
        return false;
    }
    // Real time: the offer runs out while the game stands still too (during a video, for one).
    expireTime -= unscaledDeltaTime;
    return expireTime <= 0.0f;
}

bool AdBonusOffer::ShowPopup(const AdBonus& bonus, std::function<void()> onCollect, std::function<void()> onCancel)
{
    UIManager* ui = UIManager::Instance();
    AdBonusPopup* popup = ui != nullptr ? ui->AdBonusPopup().Get() : nullptr;
    if (popup == nullptr)
    {
        engine::Log::Warning("This scene has no bonus popup, so the offer cannot open.");
        return false;
    }
    popup->Show(BaseAdBonusesUIController::Title(bonus.BonusType()), BaseAdBonusesUIController::OfferDescription(bonus),
                std::move(onCollect), std::move(onCancel), "Cancel");
    // Sent only once the popup was found and filled, so an offer that could not open is not
    // counted as shown.
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusPopupShown(bonus.BonusType()));
    return true;
}

void AdBonusOffer::LogCancel(const AdBonus& bonus)
{
    engine::Log::Warning("Bonus " + std::string(BaseAdBonusesUIController::TypeName(bonus.BonusType())) + " canceled");
}

void AdBonusOffer::RequestVideo(AdsManager& ads, const AdBonus& bonus, std::function<void()> onWatched)
{
    ads.TryToShowRewardedAd(std::string(AnalyticsEventNames::GetBonusNormalizedName(bonus.BonusType())),
                            std::move(onWatched));
}

bool AdBonusOffer::Activate(AdBonus* bonus)
{
    // Callers pass the raw pointer of their shared_ptr, which is empty once the offer has been
    // hidden. False tells them not to end the offer.
    if (bonus == nullptr)
    {
        engine::Log::Warning("Bonus is null");
        return false;
    }
    const std::string name(AnalyticsEventNames::GetBonusNormalizedName(bonus->BonusType()));
    AnalyticsEventSender::SendEvent(
        AnalyticsEventNames::RewardedAdWatched,
        AnalyticsParameterMap{{std::string(AnalyticsEventNames::Parameters::AdOrigin), name}});
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusActivated(bonus->BonusType()));
    bonus->OnActivated();
    return true;
}
} // namespace Velmora
