/*
 * Keeps the state of an ad and consent service in plain public members that tests set and read
 * directly. Calls from the game store their arguments, raise counters or park callbacks; the
 * Complete* methods then update the state and run the callbacks synchronously on the calling
 * thread. Ownership of an installed fake passes to ServiceClients, so the pointer a test gets back
 * is valid only while that client stays installed.
 */
#pragma once
// Scripted fakes of the ad-mediation and consent clients: each records what it was asked, and the test decides
// when and how every call ends by raising the notification or running the callback itself. Install them into
// the current run with the Install* helpers.

#include "services/AdMediationClient.h"
#include "services/ConsentClient.h"
#include "services/ServiceClients.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support
{
class FakeInterstitialAd final : public services::InterstitialAd
{
  public:
    // Loading does not make the ad ready; the test sets ready itself at the moment it wants the
    // load to succeed.
    void Load() override { ++loadCount; }
    [[nodiscard]] bool IsReady() const override { return ready; }
    // A show uses the ad up, so ready must be set again before the next one. The placement is
    // recorded even when the ad was not ready, which lets a test notice a premature show.
    void Show(const std::string& placementName) override
    {
        shows.push_back(placementName);
        ready = false;
    }
    // Only sets a flag; the object lives on until its owner releases it, so the flag can still be
    // read.
    void Destroy() override { destroyed = true; }

    int loadCount = 0;
    bool ready = false;
    bool destroyed = false;
    std::vector<std::string> shows;
};

class FakeBannerAd final : public services::BannerAd
{
  public:
    void Load() override { ++loadCount; }
    // The hidden flag holds the latest of Show and Hide, but it is also false before either was
    // called. Use showCount to tell whether the banner was ever shown.
    void Show() override
    {
        ++showCount;
        hidden = false;
    }
    void Hide() override
    {
        ++hideCount;
        hidden = true;
    }
    void Destroy() override { destroyed = true; }

    services::BannerOptions options;
    std::string adUnitId;
    int loadCount = 0;
    int showCount = 0;
    int hideCount = 0;
    bool hidden = false;
    bool destroyed = false;
};

class FakeAdMediationClient final : public services::AdMediationClient
{
  public:
    // Counted as well as stored, because false is also the initial value: a count of 0 tells
    // "never called" from "switched off".
    void SetPauseGameWhileShowing(bool pause) override
    {
        pauseGameWhileShowing = pause;
        ++pauseSwitchCount;
    }
    void SetConsent(bool value) override { consent = value; }
    void SetNetworkTracking(bool track) override { networkTracking = track; }

    void Init(const std::string& key, const std::optional<std::string>& user,
              const std::vector<services::AdFormat>& requested) override
    {
        // Leaves initialized untouched, so the client reads as not started until CompleteInit. The
        // formats are kept because the success notification hands them back.
        ++initCount;
        appKey = key;
        userId = user;
        formats = requested;
    }
    [[nodiscard]] bool IsInitialized() const override { return initialized; }

    [[nodiscard]] std::unique_ptr<services::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override
    {
        interstitialAdUnitId = adUnitId;
        auto ad = std::make_unique<FakeInterstitialAd>();
        // The raw pointer is taken before ownership moves to the caller. Creating another
        // interstitial overwrites it, so it refers to the newest one.
        interstitial = ad.get();
        return ad;
    }
    [[nodiscard]] std::unique_ptr<services::BannerAd> CreateBanner(const std::string& adUnitId,
                                                                   const services::BannerOptions& options) override
    {
        auto ad = std::make_unique<FakeBannerAd>();
        ad->adUnitId = adUnitId;
        ad->options = options;
        banner = ad.get();
        return ad;
    }

    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    // Unlike an interstitial's ready flag, rewardedAvailable is not reset by a show; the test
    // changes it.
    void ShowRewardedVideo(const std::string& placementName) override { rewardedShows.push_back(placementName); }

    // Ends the start-up as the client would.
    void CompleteInit(bool succeeded = true)
    {
        // Set before the notification is raised, so a handler that asks IsInitialized already sees
        // the outcome.
        initialized = succeeded;
        if (succeeded)
        {
            // Reports exactly the formats passed to Init, or an empty list when Init was never
            // called.
            OnInitSuccess.Raise(services::MediationConfiguration{formats});
        }
        else
        {
            OnInitFailed.Raise(services::AdError{7, "offline"});
        }
    }

    bool pauseGameWhileShowing = false;
    int pauseSwitchCount = 0;
    bool consent = false;
    bool networkTracking = false;
    int initCount = 0;
    std::string appKey;
    std::optional<std::string> userId;
    std::vector<services::AdFormat> formats;
    bool initialized = false;
    std::string interstitialAdUnitId;
    // The ad objects the game holds (valid while it holds them).
    FakeInterstitialAd* interstitial = nullptr;
    FakeBannerAd* banner = nullptr;
    bool rewardedAvailable = false;
    std::vector<std::string> rewardedShows;
};

class FakeConsentClient final : public services::ConsentClient
{
  public:
    [[nodiscard]] bool CanRequestAds() const override { return canRequestAds; }
    [[nodiscard]] services::ConsentStatus GetConsentStatus() const override { return status; }
    [[nodiscard]] services::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override
    {
        return privacyStatus;
    }
    void Update(const services::ConsentRequestParameters& parameters, std::function<void()> onSuccess,
                services::ConsentCallback onFailure) override
    {
        ++updateCount;
        lastParameters = parameters;
        // Only one update can be pending: a second call before CompleteUpdate replaces both
        // callbacks, and the first pair never runs.
        pendingUpdateSuccess = std::move(onSuccess);
        pendingUpdateFailure = std::move(onFailure);
    }
    void LoadAndShowConsentFormIfRequired(services::ConsentCallback onComplete) override
    {
        ++formCount;
        pendingForm = std::move(onComplete);
    }
    void ShowPrivacyOptionsForm(services::ConsentCallback onComplete) override
    {
        ++privacyFormCount;
        pendingPrivacyForm = std::move(onComplete);
    }

    // Ends the pending update: with no error it succeeds and the statuses become the given ones.
    void CompleteUpdate(const std::optional<std::string>& error, bool canRequestAfter,
                        services::ConsentStatus statusAfter = services::ConsentStatus::NotRequired)
    {
        // A failed update leaves canRequestAds and status as they were and ignores the other two
        // arguments.
        if (error)
        {
            // The member is emptied before the callback runs, so a callback that starts another
            // update can park new callbacks without losing them. Completing again with nothing
            // parked does nothing.
            if (auto failure = std::exchange(pendingUpdateFailure, nullptr))
            {
                failure(error);
            }
            return;
        }
        // The state changes before the callback runs, so code that reads it from inside the
        // callback gets the new values.
        canRequestAds = canRequestAfter;
        status = statusAfter;
        if (auto success = std::exchange(pendingUpdateSuccess, nullptr))
        {
            success();
        }
    }
    void CompleteForm(const std::optional<std::string>& error, bool canRequestAfter)
    {
        // Applied even with an error, unlike in CompleteUpdate, so a test can let a form fail
        // while ads remain allowed. The status becomes Obtained only without an error.
        canRequestAds = canRequestAfter;
        if (!error)
        {
            status = services::ConsentStatus::Obtained;
        }
        if (auto callback = std::exchange(pendingForm, nullptr))
        {
            callback(error);
        }
    }

    bool canRequestAds = false;
    services::ConsentStatus status = services::ConsentStatus::Unknown;
    services::PrivacyOptionsRequirementStatus privacyStatus = services::PrivacyOptionsRequirementStatus::Unknown;
    int updateCount = 0;
    int formCount = 0;
    int privacyFormCount = 0;
    services::ConsentRequestParameters lastParameters;
    std::function<void()> pendingUpdateSuccess;
    services::ConsentCallback pendingUpdateFailure;
    services::ConsentCallback pendingForm;
    // Has no Complete* method; a test runs this callback itself after setting whatever state it
    // should find.
    services::ConsentCallback pendingPrivacyForm;
};

inline FakeAdMediationClient* InstallFakeAdMediation()
{
    auto fake = std::make_unique<FakeAdMediationClient>();
    // Must be read before the move below, which leaves the unique_ptr null.
    FakeAdMediationClient* installed = fake.get();
    services::ServiceClients::SetAdMediation(std::move(fake));
    return installed;
}

inline FakeConsentClient* InstallFakeConsent()
{
    auto fake = std::make_unique<FakeConsentClient>();
    FakeConsentClient* installed = fake.get();
    services::ServiceClients::SetConsent(std::move(fake));
    return installed;
}
} // namespace testing_support
