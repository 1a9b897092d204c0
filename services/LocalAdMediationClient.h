#pragma once
// The desktop's ad-mediation client: start-up and ad loads finish after delays (or fail) as its options say, and
// every outcome is handed to the main thread. A shown interstitial or rewarded video is a full-screen card of the
// interface (LocalAdScreen); the banner is a plain strip at the bottom of the screen.

#include "services/AdMediationClient.h"
#include "services/BackgroundWorker.h"
#include "services/LocalAdScreen.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace engine
{
class World;
}

namespace services
{
struct LocalAdMediationOptions
{
    // delays of the "network", real time
    std::chrono::milliseconds initLatency{300};
    std::chrono::milliseconds loadLatency{500};
    bool initSucceeds = true;

    // fill: whether a load finds an advert
    bool interstitialFill = true;
    bool rewardedFill = true;
    bool bannerFill = true;
    // The first N interstitial loads fail (then fill decides).
    int interstitialLoadFailures = 0;
    // Showing fails although the advert was ready.
    bool interstitialDisplayFails = false;
    bool rewardedShowFails = false;

    // How long a card counts down before it can be closed (seconds of real time).
    float interstitialSeconds = 3.0f;
    float rewardedSeconds = 5.0f;
    // Revenue of each impression record; none leaves it out.
    std::optional<double> impressionRevenue = 0.0012;

    // Reads the options from the "local_ads" object of the settings; absent or bad members keep their defaults
    // (a bad one with a warning).
    [[nodiscard]] static LocalAdMediationOptions FromSettings(std::string_view settingsText);
};

class LocalAdMediationClient final : public AdMediationClient
{
  public:
    LocalAdMediationClient(engine::World& world, LocalAdMediationOptions options = {});
    ~LocalAdMediationClient() override;

    void SetPauseGameWhileShowing(bool pause) override { _pauseWhileShowing = pause; }
    void SetConsent(bool consent) override { _consent = consent; }
    void SetNetworkTracking(bool track) override { _networkTracking = track; }

    void Init(const std::string& appKey, const std::optional<std::string>& userId,
              const std::vector<AdFormat>& formats) override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }

    [[nodiscard]] std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    [[nodiscard]] std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId,
                                                         const BannerOptions& options) override;

    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placementName) override;

    // what the switches were last set to
    [[nodiscard]] bool PausesGameWhileShowing() const { return _pauseWhileShowing; }
    [[nodiscard]] bool Consent() const { return _consent; }
    [[nodiscard]] bool NetworkTracking() const { return _networkTracking; }
    [[nodiscard]] LocalAdScreen& Screen() { return _screen; }
    [[nodiscard]] const LocalAdMediationOptions& Options() const { return _options; }

  private:
    class LocalInterstitial;
    class LocalBanner;

    // Runs the work on the main thread at the start of a later frame, after the delay; dropped if this client
    // has gone by then.
    void Deliver(std::function<void()> work, std::chrono::milliseconds delay = {});
    void LoadRewarded();
    // A card covers the screen: game time stands still while the switch is on.
    void BeginCover();
    void EndCover();
    void RaiseImpression(const std::string& adUnit, const std::string& instanceName, const std::string& format);

    engine::World& _world;
    LocalAdMediationOptions _options;
    LocalAdScreen _screen;
    bool _pauseWhileShowing = false;
    bool _consent = false;
    bool _networkTracking = false;
    bool _initStarted = false;
    bool _initialized = false;
    bool _rewardedAvailable = false;
    bool _rewardedLoading = false;
    bool _rewardedShowing = false;
    int _interstitialLoads = 0;
    int _covers = 0;
    bool _pausedByCover = false;
    float _timeScaleBeforeCover = 1.0f;
    // Delivered work checks this before touching the client.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Last, so that it stops before the rest goes.
    BackgroundWorker _worker;
};
} // namespace services
