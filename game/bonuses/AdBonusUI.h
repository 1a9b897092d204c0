#pragma once
// The interface's bonus offer: a button with the bonus's icon that lasts 60 s of real time unless opened; it
// opens the bonus popup, and Collect asks for the rewarded video. Collect also stops the train and locks its
// input until the video has ended.

#include "engine/core/Notification.h"
#include "game/bonuses/AdBonusOffer.h"
#include "game/bonuses/BaseAdBonusUI.h"

#include <memory>

namespace Velmora
{
class AdBonus;

class AdBonusUI : public BaseAdBonusUI
{
  public:
    static constexpr float AdBonusExpirationTime = AdBonusOffer::ExpirationTime;

    // Raised when the offer is gone (expired or used).
    engine::Notification<> OnBonusUsed;

    void Set(std::shared_ptr<AdBonus> bonus, const BonusIcon& icon);
    [[nodiscard]] float ExpireTime() const { return _expireTime; }
    [[nodiscard]] bool IsCounting() const { return _updateExpireTime; }

    void Update() override;
    void OnDestroy() override;

  private:
    void ShowAdBonusPopup();
    void OnCancel();
    void OnCollect();
    void OnAdWatched();
    void Kill();
    void Hide();
    void UpdateExpireTime();
    // The train's input lock set by Collect ends with the first availability change that finds no video on
    // screen, whether or not a reward came.
    void OnRewardedAdAvailabilityChanged();
    static void SetTrainInputLock(bool locked);

    bool _updateExpireTime = false;
    float _expireTime = 0.0f;
    engine::Subscription _availabilityJoin;
};
} // namespace Velmora
