#pragma once
// The on-screen notice before each interstitial: when the advert manager's cooldown runs out it shows
// "AD WILL START IN 3", counts down once a second of game time and then asks for the interstitial. One in each
// level scene; a rewarded-video request cancels it.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine
{
class Text;
}

namespace Velmora
{
class InterstitialAdLauncher : public engine::Component
{
  public:
    static constexpr int ADCountdown = 3;
    static constexpr std::string_view LabelFormat = "AD WILL START IN {0}";

    // scene reference
    engine::Ref<engine::Text> _adText;

    // Ends a running countdown and hides the notice.
    void StopAdCountdown();
    [[nodiscard]] bool IsRunning() const { return _isRunning; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void LaunchAd();
    engine::Routine Countdown();
    void ShowAd();
    void SetLabel(int seconds);

    bool _isRunning = false;
    engine::CoroutineHandle _countdown;
    engine::Subscription _readyJoin;
};
} // namespace Velmora
