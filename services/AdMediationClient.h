#pragma once
// The ad-mediation client as the game sees it: start-up with an application key and formats, a client-level
// rewarded video, interstitial and banner ad objects per ad-unit id, impression records, and three switches.
// Every completion and notification reaches the game on the main thread, at the start of a later frame, never
// inside the call that caused it. Implemented by LocalAdMediationClient and by test fakes.

#include "engine/core/Notification.h"
#include "services/ImpressionData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services
{
enum class AdFormat
{
    RewardedVideo,
    Interstitial,
    Banner,
};

struct AdError
{
    int code = 0;
    std::string message;

    // "code N: message", the error's text form.
    [[nodiscard]] std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

// What a successful start-up reports; the game reads nothing of it.
struct MediationConfiguration
{
    std::vector<AdFormat> formats;
};

struct RewardedPlacement
{
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// An interstitial for one ad unit. Destroy (or the object's destruction) drops every notification still pending.
class InterstitialAd
{
  public:
    virtual ~InterstitialAd() = default;

    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placementName) = 0;
    virtual void Destroy() = 0;

    engine::Notification<const AdError&> OnAdLoadFailed;
    engine::Notification<const AdError&> OnAdDisplayFailed;
    engine::Notification<> OnAdClosed;
};

enum class BannerSize
{
    Default,
};

enum class BannerPosition
{
    Default,
};

struct BannerOptions
{
    BannerSize size = BannerSize::Default;
    BannerPosition position = BannerPosition::Default;
    std::optional<std::string> placementName;
    bool displayOnLoad = true;
    bool respectSafeArea = false;
};

// A banner for one ad unit. Destroy (or the object's destruction) removes it from the screen.
class BannerAd
{
  public:
    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    engine::Notification<> OnAdLoaded;
    engine::Notification<const AdError&> OnAdLoadFailed;
    engine::Notification<> OnAdClicked;
};

class AdMediationClient
{
  public:
    virtual ~AdMediationClient() = default;

    // switches
    // While on, game time stands still (time scale 0) as long as an advert covers the screen.
    virtual void SetPauseGameWhileShowing(bool pause) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetNetworkTracking(bool track) = 0;

    // start-up; the outcome comes as OnInitSuccess or OnInitFailed
    virtual void Init(const std::string& appKey, const std::optional<std::string>& userId,
                      const std::vector<AdFormat>& formats) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    engine::Notification<const MediationConfiguration&> OnInitSuccess;
    engine::Notification<const AdError&> OnInitFailed;

    // ad objects; nullptr before a successful start-up
    [[nodiscard]] virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    [[nodiscard]] virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId,
                                                                 const BannerOptions& options) = 0;

    // rewarded video
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    engine::Notification<> OnRewardedVideoOpened;
    engine::Notification<> OnRewardedVideoClosed;
    engine::Notification<> OnRewardedVideoAvailable;
    engine::Notification<> OnRewardedVideoUnavailable;
    engine::Notification<const AdError&> OnRewardedVideoShowFailed;
    engine::Notification<const RewardedPlacement&> OnRewardedVideoRewarded;

    // One record for every advert shown.
    engine::Notification<const ImpressionData&> OnImpressionDataReady;
};
} // namespace services
