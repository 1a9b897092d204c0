/*
 * Places an offer in the world and takes it from tap to popup to video to activation. The
 * countdown runs while the offer waits, stops while the popup is open and goes on after Cancel.
 * Expiry and a successful activation both end in Kill, which notifies the spawner and destroys the
 * object. The train's input is not touched here.
 */
#include "game/bonuses/AdBonusView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusOffer.h"

namespace Velmora
{
void AdBonusView::Show(engine::Vector3 position, std::shared_ptr<AdBonus> bonus, float lifetime)
{
    GetTransform().SetPosition(position);
    _currentBonus = std::move(bonus);
    _expireTime = lifetime;
    _updateExpireTime = true;
    // A null bonus is accepted: nothing is announced and taps do nothing, but the countdown still
    // runs and removes the object.
    if (_currentBonus != nullptr)
    {
        AdBonusOffer::Announce(*_currentBonus);
    }
}

void AdBonusView::OnTap(const engine::PointerInfo& /*pointer*/)
{
    OnClicked();
}

void AdBonusView::Update()
{
    UpdateExpireTime();
}

void AdBonusView::UpdateExpireTime()
{
    if (AdBonusOffer::CountDown(_expireTime, _updateExpireTime, GetWorld().UnscaledDeltaTime()))
    {
        Kill();
    }
}

void AdBonusView::OnClicked()
{
    if (_currentBonus == nullptr)
    {
        return;
    }
    // The popup may outlive the offer: each callback checks that the offer is still there.
    const engine::Ref<AdBonusView> self = this;
    const bool shown = AdBonusOffer::ShowPopup(
        *_currentBonus,
        [self] {
            if (AdBonusView* offer = self.Get())
            {
                offer->OnCollect();
            }
        },
        [self] {
            if (AdBonusView* offer = self.Get())
            {
                offer->OnCancel();
            }
        });
    // A popup that failed to open leaves the countdown running, so the offer can still expire.
    if (shown)
    {
        _updateExpireTime = false;
    }
}

void AdBonusView::OnCancel()
{
    _updateExpireTime = true;
    if (_currentBonus != nullptr)
    {
        AdBonusOffer::LogCancel(*_currentBonus);
    }
}

void AdBonusView::OnCollect()
{
    _updateExpireTime = false;
    AdsManager* ads = AdsManager::Instance();
    if (_currentBonus == nullptr || ads == nullptr)
    {
        return;
    }
    // The video may end after this object is gone, for instance with its scene, so the callback
    // looks the offer up again.
    const engine::Ref<AdBonusView> self = this;
    AdBonusOffer::RequestVideo(*ads, *_currentBonus, [self] {
        if (AdBonusView* offer = self.Get())
        {
            offer->OnAdWatched();
        }
    });
}

void AdBonusView::OnAdWatched()
{
    // If there was no bonus to activate, the offer is not reported as used.
    if (AdBonusOffer::Activate(_currentBonus.get()))
    {
        Kill();
    }
}

void AdBonusView::Kill()
{
    // Raised while the listeners are still joined; OnDestroy clears them.
    OnBonusUsed.Raise();
    _expireTime = -1.0f;
    Hide();
}

void AdBonusView::Hide()
{
    _currentBonus.reset();
    engine::Destroy(&GetGameObject());
}

void AdBonusView::OnDestroy()
{
    // Clearing is silent, so destruction alone does not make the spawner schedule another offer.
    OnBonusUsed.Clear();
    _currentBonus.reset();
}
} // namespace Velmora
