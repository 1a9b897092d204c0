/*
 * Carries one interface offer from its countdown to its end. Opening the popup pauses the
 * countdown, Cancel resumes it, and Collect locks the train's input and requests the video. The
 * reward callback activates the bonus and ends the offer through Kill, as does an expired
 * countdown. The lock is lifted by whichever comes first, the reward or an availability change
 * with no video on screen.
 */
#include "game/bonuses/AdBonusUI.h"

#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusOffer.h"
#include "game/economy/GameManager.h"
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
        AdBonusOffer::Announce(*TimeAdBonus);
    }
}

void AdBonusUI::Update()
{
    UpdateExpireTime();
}

void AdBonusUI::UpdateExpireTime()
{
    if (AdBonusOffer::CountDown(_expireTime, _updateExpireTime, GetWorld().UnscaledDeltaTime()))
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
    // The popup may outlive the offer: each callback checks that the offer is still there.
    const engine::Ref<AdBonusUI> self = this;
    const bool shown = AdBonusOffer::ShowPopup(
        *TimeAdBonus,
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
        });
    // Paused only if the popup really opened; otherwise the offer goes on running out.
    if (shown)
    {
        _updateExpireTime = false;
    }
}

void AdBonusUI::OnCancel()
{
    // Resumes from what was left: an offer opened with 20 s to go has 20 s again, not 60.
    _updateExpireTime = true;
    if (TimeAdBonus != nullptr)
    {
        AdBonusOffer::LogCancel(*TimeAdBonus);
    }
}

void AdBonusUI::OnCollect()
{
    // The popup has already paused the countdown. It must stay paused during the video, or the
    // offer could expire before its reward arrives.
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
    AdBonusOffer::RequestVideo(*ads, *TimeAdBonus, [self] {
        if (AdBonusUI* offer = self.Get())
        {
            offer->OnAdWatched();
        }
    });
}

void AdBonusUI::OnRewardedAdAvailabilityChanged()
{
    const AdsManager* ads = AdsManager::Instance();
    // A change that comes while the video is on screen must not unlock the train, so the join is
    // kept for the next one.
    if (ads != nullptr && ads->IsRewardedAdShowing())
    {
        return;
    }
    SetTrainInputLock(false);
    _availabilityJoin.Leave();
}

void AdBonusUI::OnAdWatched()
{
    const bool activated = AdBonusOffer::Activate(TimeAdBonus.get());
    // Unlocked whether or not the activation worked. If the availability change has already
    // cleared the flag, clearing it again changes nothing.
    SetTrainInputLock(false);
    if (activated)
    {
        Kill();
    }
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
    // Must come before Hide: the spawner starts its next wait from this notification, and
    // OnDestroy clears the listeners.
    OnBonusUsed.Raise();
    // Makes CountDown return false from now on, so an Update that still runs cannot end the offer
    // twice.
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
    // Listeners are dropped without being raised, so an offer destroyed by anything but Kill
    // starts no new wait.
    OnBonusUsed.Clear();
    // This join captures a plain this, unlike the popup and video callbacks, so it must not
    // outlive the offer.
    _availabilityJoin.Leave();
    TimeAdBonus.reset();
}
} // namespace Velmora
