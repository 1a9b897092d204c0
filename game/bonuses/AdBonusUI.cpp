#include "game/bonuses/AdBonusUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/BaseAdBonusesUIController.h"
#include "game/economy/GameManager.h"
#include "game/interface/UIManager.h"
#include "game/train/TrainController.h"

namespace Velmora
{
void AdBonusUI::Set(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon)
{
    const engine::Ref<AdBonusUI> self = this;
    Init(std::move(bonus), icon, [self] {
        if (AdBonusUI* offer = self.Get())
        {
            offer->ShowAdBonusPopup();
        }
    });
    _expireTime = AdBonusExpirationTime;
    _updateExpireTime = true;
    if (TimeAdBonus != nullptr)
    {
        AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusAvailable(TimeAdBonus->BonusType()));
    }
}

void AdBonusUI::Update()
{
    UpdateExpireTime();
}

void AdBonusUI::UpdateExpireTime()
{
    if (!_updateExpireTime || _expireTime <= 0.0f)
    {
        return;
    }
    // Real time: the offer runs out while the game stands still too (during a video, for one).
    _expireTime -= GetWorld().UnscaledDeltaTime();
    if (_expireTime <= 0.0f)
    {
        Kill();
    }
}

void AdBonusUI::ShowAdBonusPopup()
{
    if (TimeAdBonus == nullptr)
    {
        return;
    }
    UIManager* ui = UIManager::Instance();
    AdBonusPopup* popup = ui != nullptr ? ui->AdBonusPopup().Get() : nullptr;
    if (popup == nullptr)
    {
        engine::Log::Warning("This scene has no bonus popup, so the offer cannot open.");
        return;
    }
    // The popup may outlive the offer: each callback checks that the offer is still there.
    const engine::Ref<AdBonusUI> self = this;
    popup->Show(
        BaseAdBonusesUIController::Title(TimeAdBonus->BonusType()),
        BaseAdBonusesUIController::OfferDescription(*TimeAdBonus),
        [self] {
            if (AdBonusUI* offer = self.Get())
            {
                offer->OnCollect();
            }
        },
        [self] {
            if (AdBonusUI* offer = self.Get())
            {
                offer->OnCancel();
            }
        },
        "Cancel");
    _updateExpireTime = false;
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusPopupShown(TimeAdBonus->BonusType()));
}

void AdBonusUI::OnCancel()
{
    _updateExpireTime = true;
    if (TimeAdBonus != nullptr)
    {
        engine::Log::Warning("Bonus " + std::string(BaseAdBonusesUIController::TypeName(TimeAdBonus->BonusType())) +
                             " canceled");
    }
}

void AdBonusUI::OnCollect()
{
    _updateExpireTime = false;
    if (GameManager* game = GameManager::Instance())
    {
        if (TrainController* train = game->TrainController.Get())
        {
            train->StopTrain();
            train->_stopInputs = true;
        }
    }
    AdsManager* ads = AdsManager::Instance();
    if (TimeAdBonus == nullptr || ads == nullptr)
    {
        // No video is asked for, so nothing would ever lift the lock.
        SetTrainInputLock(false);
        return;
    }
    // Joined before the request, which raises the notification itself: a request that shows nothing unlocks at once.
    _availabilityJoin =
        AdsManager::OnRewardedAdAvailabilityChanged->Join([this] { OnRewardedAdAvailabilityChanged(); });
    const engine::Ref<AdBonusUI> self = this;
    ads->TryToShowRewardedAd(std::string(AnalyticsEventNames::GetBonusNormalizedName(TimeAdBonus->BonusType())),
                             [self] {
                                 if (AdBonusUI* offer = self.Get())
                                 {
                                     offer->OnAdWatched();
                                 }
                             });
}

void AdBonusUI::OnRewardedAdAvailabilityChanged()
{
    const AdsManager* ads = AdsManager::Instance();
    if (ads != nullptr && ads->IsRewardedAdShowing())
    {
        return;
    }
    SetTrainInputLock(false);
    _availabilityJoin.Leave();
}

void AdBonusUI::OnAdWatched()
{
    if (TimeAdBonus == nullptr)
    {
        engine::Log::Warning("Bonus is null");
        SetTrainInputLock(false);
        return;
    }
    const std::string name(AnalyticsEventNames::GetBonusNormalizedName(TimeAdBonus->BonusType()));
    AnalyticsEventSender::SendEvent(
        AnalyticsEventNames::RewardedAdWatched,
        AnalyticsParameterMap{{std::string(AnalyticsEventNames::Parameters::AdOrigin), name}});
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusActivated(TimeAdBonus->BonusType()));
    TimeAdBonus->OnActivated();
    SetTrainInputLock(false);
    Kill();
}

void AdBonusUI::SetTrainInputLock(bool locked)
{
    if (GameManager* game = GameManager::Instance())
    {
        if (TrainController* train = game->TrainController.Get())
        {
            train->_stopInputs = locked;
        }
    }
}

void AdBonusUI::Kill()
{
    OnBonusUsed.Raise();
    _expireTime = -1.0f;
    Hide();
}

void AdBonusUI::Hide()
{
    TimeAdBonus.reset();
    engine::Destroy(&GetGameObject());
}

void AdBonusUI::OnDestroy()
{
    OnBonusUsed.Clear();
    _availabilityJoin.Leave();
    TimeAdBonus.reset();
}
} // namespace Velmora
