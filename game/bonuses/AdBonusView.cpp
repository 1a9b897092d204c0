#include "game/bonuses/AdBonusView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/BaseAdBonusesUIController.h"
#include "game/interface/UIManager.h"

namespace Velmora
{
void AdBonusView::Show(engine::Vector3 position, std::shared_ptr<AdBonus> bonus, float lifetime)
{
    GetTransform().SetPosition(position);
    _currentBonus = std::move(bonus);
    _expireTime = lifetime;
    _updateExpireTime = true;
    if (_currentBonus != nullptr)
    {
        AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusAvailable(_currentBonus->BonusType()));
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

void AdBonusView::OnClicked()
{
    if (_currentBonus == nullptr)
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
    const engine::Ref<AdBonusView> self = this;
    popup->Show(
        BaseAdBonusesUIController::Title(_currentBonus->BonusType()),
        BaseAdBonusesUIController::OfferDescription(*_currentBonus),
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
        },
        "Cancel");
    _updateExpireTime = false;
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusPopupShown(_currentBonus->BonusType()));
}

void AdBonusView::OnCancel()
{
    _updateExpireTime = true;
    if (_currentBonus != nullptr)
    {
        engine::Log::Warning("Bonus " + std::string(BaseAdBonusesUIController::TypeName(_currentBonus->BonusType())) +
                             " canceled");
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
    const engine::Ref<AdBonusView> self = this;
    ads->TryToShowRewardedAd(std::string(AnalyticsEventNames::GetBonusNormalizedName(_currentBonus->BonusType())),
                             [self] {
                                 if (AdBonusView* offer = self.Get())
                                 {
                                     offer->OnAdWatched();
                                 }
                             });
}

void AdBonusView::OnAdWatched()
{
    if (_currentBonus == nullptr)
    {
        engine::Log::Warning("Bonus is null");
        return;
    }
    const std::string name(AnalyticsEventNames::GetBonusNormalizedName(_currentBonus->BonusType()));
    AnalyticsEventSender::SendEvent(
        AnalyticsEventNames::RewardedAdWatched,
        AnalyticsParameterMap{{std::string(AnalyticsEventNames::Parameters::AdOrigin), name}});
    AnalyticsEventSender::SendEvent(AnalyticsEventNames::BonusActivated(_currentBonus->BonusType()));
    _currentBonus->OnActivated();
    Kill();
}

void AdBonusView::Kill()
{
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
    OnBonusUsed.Clear();
    _currentBonus.reset();
}
} // namespace Velmora
