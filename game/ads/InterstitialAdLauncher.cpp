/*
 * Runs a countdown on the launcher's own game object, started by the manager's ready notification
 * and ended by asking for the advert or by StopAdCountdown. The object is hidden in Awake and
 * activated by LaunchAd.
 */
#include "game/ads/InterstitialAdLauncher.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"

#include <string>

namespace Velmora
{
void InterstitialAdLauncher::Awake()
{
    _readyJoin = AdsManager::OnInterstitialAdReady->Join([this] { LaunchAd(); });
    GetGameObject().SetActive(false);
    if (AdsManager* ads = AdsManager::Instance())
    {
        ads->SetInterstitialAdLauncher(this);
    }
}

void InterstitialAdLauncher::OnDestroy()
{
    _readyJoin.Leave();
}

void InterstitialAdLauncher::StopAdCountdown()
{
    StopCoroutine(_countdown);
    _countdown = engine::CoroutineHandle();
    _isRunning = false;
    GetGameObject().SetActive(false);
}

void InterstitialAdLauncher::LaunchAd()
{
    // Ending an earlier countdown first keeps two from running at once when the notification comes
    // again.
    StopAdCountdown();
    _isRunning = true;
    GetGameObject().SetActive(true);
    _countdown = StartCoroutine(Countdown());
}

engine::Routine InterstitialAdLauncher::Countdown()
{
    int t = ADCountdown;
    SetLabel(t);
    while (_isRunning)
    {
        // The label reads 3, 2, 1, 0 at one-second steps, so the advert is asked for about three
        // seconds after the start.
        co_await engine::WaitForSeconds{1.0f};
        --t;
        SetLabel(t);
        if (t <= 0)
        {
            ShowAd();
            co_return;
        }
    }
}

void InterstitialAdLauncher::ShowAd()
{
    _isRunning = false;
    if (AdsManager* ads = AdsManager::Instance())
    {
        ads->ShowInterstitialAd(AdsManager::InterstitialPlacement);
    }
    GetGameObject().SetActive(false);
}

void InterstitialAdLauncher::SetLabel(int seconds)
{
    if (engine::Text* label = _adText.Get())
    {
        std::string text(LabelFormat);
        // LabelFormat must contain {0}; otherwise find returns npos and replace throws.
        text.replace(text.find("{0}"), 3, std::to_string(seconds));
        label->text = std::move(text);
    }
}
} // namespace Velmora
