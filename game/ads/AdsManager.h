#pragma once
// The persistent advert manager: waits for the remote configuration, has consent gathered, starts the
// ad-mediation client with the rewarded, interstitial and banner formats, counts the interstitial cooldown,
// shows rewarded videos for the bonus offers and keeps the banner and its reserved area in step.

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Routine.h"
#include "game/foundation/Singleton.h"
#include "services/AdMediationClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora
{
class ConsentController;
class InterstitialAdLauncher;

class AdsManager : public Singleton<AdsManager>
{
  public:
    // settings: the mediation service's identifiers, read from the settings resource (never logged)
    static constexpr std::string_view SettingsResource = "settings";
    static constexpr std::string_view AppKeySetting = "ads_app_key";
    static constexpr std::string_view InterstitialAdUnitIdSetting = "ads_interstitial_ad_unit_id";
    static constexpr std::string_view BannerAdUnitIdSetting = "ads_banner_ad_unit_id";
    [[nodiscard]] static const std::string& AppKey();
    [[nodiscard]] static const std::string& InterstitialAdUnitId();
    [[nodiscard]] static const std::string& BannerAdUnitId();

    static constexpr std::string_view FirstInterstitialWatchedKey = "first_interstitial";
    // Real-time wait before an interstitial is loaded again after a failure or a close.
    static constexpr float InterstitialReloadDelay = 5.0f;
    static constexpr std::string_view InterstitialPlacement = "interstitial_ad";

    // scene reference
    engine::Ref<ConsentController> _consentController;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // Shows a rewarded video for the placement when one is available; the callback runs once, when its reward
    // arrives. It replaces any earlier pending callback, and is kept even when no video shows.
    void TryToShowRewardedAd(const std::string& adPlacement, std::function<void()> callback);
    [[nodiscard]] bool IsRewardedAdReady() const;
    // A rewarded video was asked for and is on screen (or about to be), until it closes or fails to show.
    [[nodiscard]] bool IsRewardedAdShowing() const { return _isRewardedAdShowing; }
    void ShowInterstitialAd(std::string_view adPlacement);
    void SetInterstitialAdLauncher(InterstitialAdLauncher* interstitialAdLauncher);
    void ShowBannerAd();
    void HideBannerAd();
    void OpenPrivacyOptions();
    // The consent client asks for privacy-options controls (its requirement status is "required"); false without
    // an advert manager or consent component.
    [[nodiscard]] static bool IsPrivacyOptionsRequired();

    // Seconds left until the next interstitial countdown.
    [[nodiscard]] float CurrentInterstitialAdsCooldown() const { return _currentInterstitialAdsCooldown; }
    [[nodiscard]] bool HasBanner() const { return _bannerAd != nullptr; }
    [[nodiscard]] bool HasInterstitial() const { return _interstitialAd != nullptr; }
    // Reloads scheduled after interstitial failures, not yet run.
    [[nodiscard]] std::size_t PendingInterstitialReloads() const { return _interstitialReloadsDueUs.size(); }

    // Raised once each time the cooldown runs out.
    static inline engine::RunLocal<engine::Notification<>> OnInterstitialAdReady;
    // Raised after every rewarded-video notification of the client and after every rewarded request.
    static inline engine::RunLocal<engine::Notification<>> OnRewardedAdAvailabilityChanged;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // start-up
    void InitializeAds();
    engine::Routine StartUp();
    void InitializeMediationConsent();
    void InitializeMediation();
    void OnInitSuccess(const services::MediationConfiguration& configuration);
    void OnInitFailed(const services::AdError& error);
    static void ImpressionDataReadyEvent(const services::ImpressionData& impressionData);

    // interstitials
    void InitializeInterstitialAds();
    void InitInterstitialAdsCooldown();
    void UpdateInterstitialAdTimer();
    void LoadInterstitialAd();
    // After a load or display failure or a close: nothing when an advert is ready, else one more reload later.
    void ScheduleInterstitialReloadIfNotReady();
    void RunDueInterstitialReloads();
    void OnSceneLoaded(int buildIndex);

    // rewarded video
    void InitializeRewardedAds();
    void OnRewardedVideoNotification();

    // banner
    void InitializeBannerAd();
    void OnBannerLoaded();
    static void SetBannerAdArea(bool isActive);

    [[nodiscard]] static services::AdMediationClient* Client();

    bool _isInitialized = false;
    std::function<void()> _onRewardedAdWatched;
    bool _isRewardedAdShowing = false;
    std::unique_ptr<services::InterstitialAd> _interstitialAd;
    std::unique_ptr<services::BannerAd> _bannerAd;
    float _currentInterstitialAdsCooldown = 0.0f;
    float _firstInterstitialAdsTimeInterval = 0.0f;
    float _interstitialAdsTimeInterval = 0.0f;
    bool _isGameSceneLoaded = false;
    engine::Ref<InterstitialAdLauncher> _interstitialAdLauncher;
    // Real-time deadlines (microseconds) of the scheduled interstitial reloads, in scheduling order.
    std::vector<std::int64_t> _interstitialReloadsDueUs;

    // joins
    engine::Subscription _sceneLoadedJoin;
    engine::Subscription _remoteConfigJoin;
    std::vector<engine::Subscription> _clientJoins;
    std::vector<engine::Subscription> _interstitialJoins;
    std::vector<engine::Subscription> _bannerJoins;
};
} // namespace Velmora
