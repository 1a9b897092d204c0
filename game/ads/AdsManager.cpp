/*
 * Runs the adverts through an ad-mediation client. Start-up is a chain: Awake waits for the remote
 * configuration, a coroutine waits a frame and gathers consent if it is needed, then the client is
 * initialised, and its success event sets up interstitials, rewarded video and the banner. After
 * that, client events and Update drive the state: a cooldown counts down to the announcement of an
 * interstitial, and failed loads are tried again after a delay. Handlers that capture the manager
 * are held through join members, which OnDestroy releases before it destroys the adverts.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/UsageAnalytics.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TextResources.h"
#include "engine/world/World.h"
#include "game/ads/ConsentController.h"
#include "game/ads/InterstitialAdLauncher.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/analytics/RemoteConfigManager.h"
#include "game/economy/GameManager.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/UIManager.h"
#include "services/AdMediationClient.h"
#include "services/ServiceClients.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmora
{
namespace
{
struct AdSettings
{
    // Marks that a read was attempted, not that it succeeded; a setting that could not be read
    // stays an empty string.
    bool read = false;
    std::string appKey;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
};
engine::RunLocal<AdSettings> adSettings;

// The identifiers are read once per run. Their values are never written to the log.
const AdSettings& Settings()
{
    AdSettings& settings = *adSettings;
    if (settings.read)
    {
        return settings;
    }
    // Set before the attempt, so a failed read is final for the run: the errors are logged once,
    // and later calls return the empty strings without trying again.
    settings.read = true;
    std::optional<engine::Json> parsed;
    if (engine::World* world = engine::World::Current())
    {
        if (const std::optional<std::string> text = world->Resources().Load(AdsManager::SettingsResource))
        {
            parsed = engine::ParseJson(*text);
        }
    }
    // A missing key, a value that is not a string and an empty string are treated alike. If the
    // resource itself is missing or is not a JSON object, each of the three settings logs its own
    // error.
    const auto read = [&parsed](std::string_view key, std::string& out) {
        const engine::Json* value = parsed && parsed->is_object() ? engine::FindJsonKey(*parsed, key) : nullptr;
        if (value != nullptr && value->is_string() && !value->get_ref<const std::string&>().empty())
        {
            out = value->get<std::string>();
            return;
        }
        engine::Log::Error("The setting '" + std::string(key) +
                           "' is missing from the settings resource; adverts cannot use it.");
    };
    read(AdsManager::AppKeySetting, settings.appKey);
    read(AdsManager::InterstitialAdUnitIdSetting, settings.interstitialAdUnitId);
    read(AdsManager::BannerAdUnitIdSetting, settings.bannerAdUnitId);
    return settings;
}

std::int64_t SecondsToUs(float seconds)
{
    // Widened to double before the multiplication, as a float has too few digits for large
    // microsecond counts. 2.5 seconds gives 2500000.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}
} // namespace

const std::string& AdsManager::AppKey()
{
    return Settings().appKey;
}

const std::string& AdsManager::InterstitialAdUnitId()
{
    return Settings().interstitialAdUnitId;
}

const std::string& AdsManager::BannerAdUnitId()
{
    return Settings().bannerAdUnitId;
}

services::AdMediationClient* AdsManager::Client()
{
    return services::ServiceClients::AdMediation();
}

// --- start-up ---

void AdsManager::Awake()
{
    Singleton<AdsManager>::Awake();
    // The base class may have marked this object for destruction, so the test comes after its
    // Awake and before the joins; an object about to go must not start the adverts.
    if (GetGameObject().IsDestroyPending())
    {
        return;
    }
    GetWorld().DontDestroyOnLoad(&GetGameObject());
    _sceneLoadedJoin = GetWorld().SceneLoaded.Join([this](int buildIndex) { OnSceneLoaded(buildIndex); });
    _remoteConfigJoin = RemoteConfigManager::OnRemoteConfigInited->Join([this] { InitializeAds(); });
}

void AdsManager::InitializeAds()
{
    // Leaving the event first makes start-up happen once, even if the configuration event is
    // raised again.
    _remoteConfigJoin.Leave();
    StartCoroutine(StartUp());
}

engine::Routine AdsManager::StartUp()
{
    if (services::AdMediationClient* client = Client())
    {
        client->SetPauseGameWhileShowing(true);
    }
    co_await engine::NextFrame{};
    // Looked up after the wait, so the pointer is not held across the suspended frame. Without a
    // controller the other branch is taken, which logs an error and requests no adverts.
    const ConsentController* consent = _consentController.Get();
    if (consent != nullptr && consent->CanRequestAds())
    {
        InitializeMediation();
    }
    else
    {
        InitializeMediationConsent();
    }
}

void AdsManager::InitializeMediationConsent()
{
    ConsentController* consent = _consentController.Get();
    if (consent == nullptr)
    {
        engine::Log::Error("The advert manager has no consent controller, so no adverts are requested in this run.");
        return;
    }
    // The answer may come after the manager is gone, so the callback holds a reference it can test
    // instead of a bare this.
    const engine::Ref<AdsManager> self = this;
    consent->GatherConsent([self](const std::optional<std::string>& error) {
        AdsManager* manager = self.Get();
        if (manager == nullptr)
        {
            return;
        }
        const ConsentController* controller = manager->_consentController.Get();
        if (error)
        {
            engine::Log::Error("Failed to gather consent with error: " + *error);
        }
        else if (controller != nullptr)
        {
            engine::Log::Info("Consent updated. Consent status: " + std::string(controller->ConsentStatusName()));
        }
        // Tested after an error too: whether adverts may be requested is the controller's
        // decision, not the outcome of this one attempt.
        if (controller != nullptr && controller->CanRequestAds())
        {
            manager->InitializeMediation();
        }
    });
}

void AdsManager::InitializeMediation()
{
    // The flag is set only once the client reports success, so a failed start leaves the way open
    // for another call.
    if (_isInitialized)
    {
        return;
    }
    services::AdMediationClient* client = Client();
    if (client == nullptr)
    {
        engine::Log::Warning("No ad-mediation client is installed; there are no adverts in this run.");
        return;
    }
    client->SetPauseGameWhileShowing(true);
    // The local stand-ins send nothing, so this is harmless here; a real client must be given the consent
    // client's actual status instead of a plain yes.
    client->SetConsent(true);
    engine::UsageAnalytics::SetEnabled(true);
    engine::UsageAnalytics::SetDeviceStatsEnabled(true);
    engine::UsageAnalytics::SetLimitUserTracking(false);
    client->SetNetworkTracking(true);
    // Drops the joins of an earlier attempt, so that a second one does not handle each client
    // event twice.
    _clientJoins.clear();
    _clientJoins.push_back(client->OnImpressionDataReady.Join(&AdsManager::ImpressionDataReadyEvent));
    client->Init(AppKey(), std::nullopt,
                 {services::AdFormat::RewardedVideo, services::AdFormat::Interstitial, services::AdFormat::Banner});
    _clientJoins.push_back(client->OnInitSuccess.Join(
        [this](const services::MediationConfiguration& configuration) { OnInitSuccess(configuration); }));
    _clientJoins.push_back(client->OnInitFailed.Join([this](const services::AdError& error) { OnInitFailed(error); }));
}

void AdsManager::OnInitSuccess(const services::MediationConfiguration& /*configuration*/)
{
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAd();
    // UpdateInterstitialAdTimer stands still until this flag is set, so the countdown begins only
    // after the intervals have been read and the formats set up.
    _isInitialized = true;
}

void AdsManager::OnInitFailed(const services::AdError& error)
{
    engine::Log::Warning("The ad-mediation client failed to start: " + error.ToString());
    _isInitialized = false;
}

void AdsManager::ImpressionDataReadyEvent(const services::ImpressionData& impressionData)
{
    AnalyticsEventSender::ImpressionSuccessEvent(&impressionData);
}

// --- interstitials ---

void AdsManager::InitializeInterstitialAds()
{
    _interstitialAdsTimeInterval = RemoteConfigManager::GetInterstitialAdsInterval();
    _firstInterstitialAdsTimeInterval = RemoteConfigManager::GetFirstInterstitialAdsInterval();
    // Needs both intervals from the lines before, as it picks one of them. It stands before the
    // client test, so the cooldown is set even when there is no client.
    InitInterstitialAdsCooldown();
    services::AdMediationClient* client = Client();
    if (client == nullptr)
    {
        return;
    }
    // The handlers of an earlier advert go before the advert itself is replaced.
    _interstitialJoins.clear();
    _interstitialAd = client->CreateInterstitial(InterstitialAdUnitId());
    if (_interstitialAd == nullptr)
    {
        return;
    }
    _interstitialJoins.push_back(_interstitialAd->OnAdLoadFailed.Join(
        [this](const services::AdError&) { ScheduleInterstitialReloadIfNotReady(); }));
    _interstitialJoins.push_back(_interstitialAd->OnAdDisplayFailed.Join(
        [this](const services::AdError&) { ScheduleInterstitialReloadIfNotReady(); }));
    // ShowInterstitialAd has already restarted the cooldown; restarting it on closing keeps the
    // time the advert was on screen from counting towards the next one.
    _interstitialJoins.push_back(_interstitialAd->OnAdClosed.Join([this] {
        InitInterstitialAdsCooldown();
        ScheduleInterstitialReloadIfNotReady();
    }));
    _interstitialAd->Load();
}

void AdsManager::InitInterstitialAdsCooldown()
{
    const int watched = GetWorld().Preferences().GetInt(FirstInterstitialWatchedKey, 0);
    // The preference is stored, so the choice carries over to later runs. With a first interval of
    // 120 and a regular one of 60, each countdown starts at 120 until an interstitial has been
    // shown, and at 60 from then on.
    _currentInterstitialAdsCooldown = watched == 1 ? _interstitialAdsTimeInterval : _firstInterstitialAdsTimeInterval;
}

void AdsManager::Update()
{
    RunDueInterstitialReloads();
    UpdateInterstitialAdTimer();
}

void AdsManager::UpdateInterstitialAdTimer()
{
    // A cooldown at or below zero means the countdown has run out, and it rests until
    // InitInterstitialAdsCooldown sets it again. An interval of zero or less therefore announces
    // nothing.
    if (!_isGameSceneLoaded || !_isInitialized || _currentInterstitialAdsCooldown <= 0.0f)
    {
        return;
    }
    // An unfinished tutorial pauses the countdown without resetting it. Where there is no game
    // manager, the time runs on.
    if (GameManager::InstanceExists() && !GameManager::Instance()->IsTutorialFinished())
    {
        return;
    }
    _currentInterstitialAdsCooldown -= GetWorld().DeltaTime();
    // Raised once per countdown: with 0.01 left and a frame of 0.016 the value falls to -0.006,
    // the event goes out, and the guard above stops the next frame.
    if (_currentInterstitialAdsCooldown <= 0.0f)
    {
        OnInterstitialAdReady->Raise();
    }
}

void AdsManager::ShowInterstitialAd(std::string_view adPlacement)
{
    if (_interstitialAd != nullptr && _interstitialAd->IsReady())
    {
        _interstitialAd->Show(std::string(adPlacement));
        // Written before the cooldown restarts below, so that the restart already picks the
        // regular interval.
        GetWorld().Preferences().SetInt(FirstInterstitialWatchedKey, 1);
    }
    else
    {
        engine::Log::Warning("Interstitial ad is not ready");
    }
    // Restarted even when no advert was ready; otherwise the cooldown would stay at zero and no
    // further interstitial would be announced.
    InitInterstitialAdsCooldown();
}

void AdsManager::LoadInterstitialAd()
{
    if (_interstitialAd != nullptr)
    {
        _interstitialAd->Load();
    }
}

// The reload waits on the manager's own real-time clock: a level end or reload kills every tween, which must not
// cancel it.
void AdsManager::ScheduleInterstitialReloadIfNotReady()
{
    if (_interstitialAd != nullptr && _interstitialAd->IsReady())
    {
        return;
    }
    // Each call adds a deadline of its own, so several reloads can be waiting at once.
    _interstitialReloadsDueUs.push_back(GetWorld().RealTimeUs() + SecondsToUs(InterstitialReloadDelay));
}

void AdsManager::RunDueInterstitialReloads()
{
    if (_interstitialReloadsDueUs.empty())
    {
        return;
    }
    const std::int64_t now = GetWorld().RealTimeUs();
    // Moves the due deadlines to the end and keeps the waiting ones in front. With now at 50, the
    // list 40, 70, 50 becomes 70 | 40, 50, so two are due; a deadline equal to now counts as due.
    const auto due = std::stable_partition(_interstitialReloadsDueUs.begin(), _interstitialReloadsDueUs.end(),
                                           [now](std::int64_t deadline) { return deadline > now; });
    const auto count = std::distance(due, _interstitialReloadsDueUs.end());
    // The due entries are counted and removed before any load starts, because a load that fails at
    // once would append to this same list and could invalidate the iterators.
    _interstitialReloadsDueUs.erase(due, _interstitialReloadsDueUs.end());
    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        LoadInterstitialAd();
    }
}

void AdsManager::OnSceneLoaded(int buildIndex)
{
    // Scenes below index 1 do not count as game scenes; they neither start the countdown nor reset
    // it.
    if (buildIndex < 1)
    {
        return;
    }
    _isGameSceneLoaded = true;
    InitInterstitialAdsCooldown();
}

// The launcher is kept so that TryToShowRewardedAd can stop its countdown before a rewarded video.
void AdsManager::SetInterstitialAdLauncher(InterstitialAdLauncher* interstitialAdLauncher)
{
    _interstitialAdLauncher = interstitialAdLauncher;
}

// --- rewarded video ---

void AdsManager::InitializeRewardedAds()
{
    services::AdMediationClient* client = Client();
    if (client == nullptr)
    {
        return;
    }
    // These joins share the list that InitializeMediation clears, so they are dropped along with
    // the client's other handlers when initialisation is repeated.
    _clientJoins.push_back(client->OnRewardedVideoOpened.Join([this] { OnRewardedVideoNotification(); }));
    _clientJoins.push_back(client->OnRewardedVideoClosed.Join([this] {
        // Cleared before the notification, so listeners that ask during it see that the video is
        // over.
        _isRewardedAdShowing = false;
        OnRewardedVideoNotification();
    }));
    _clientJoins.push_back(client->OnRewardedVideoAvailable.Join([this] { OnRewardedVideoNotification(); }));
    _clientJoins.push_back(client->OnRewardedVideoUnavailable.Join([this] { OnRewardedVideoNotification(); }));
    _clientJoins.push_back(client->OnRewardedVideoShowFailed.Join([this](const services::AdError&) {
        _isRewardedAdShowing = false;
        OnRewardedVideoNotification();
    }));
    _clientJoins.push_back(client->OnRewardedVideoRewarded.Join([this](const services::RewardedPlacement&) {
        // The callback is taken out of the member before it runs. One request is thus rewarded at
        // most once, and a callback that asks for another video can store a new one without losing
        // it.
        if (auto callback = std::exchange(_onRewardedAdWatched, nullptr))
        {
            callback();
        }
        OnRewardedVideoNotification();
    }));
}

void AdsManager::OnRewardedVideoNotification()
{
    OnRewardedAdAvailabilityChanged->Raise();
}

bool AdsManager::IsRewardedAdReady() const
{
    const services::AdMediationClient* client = Client();
    // False without a client, which is why TryToShowRewardedAd may use the client unchecked after
    // this test.
    return client != nullptr && client->IsRewardedVideoAvailable();
}

void AdsManager::TryToShowRewardedAd(const std::string& adPlacement, std::function<void()> callback)
{
    if (InterstitialAdLauncher* launcher = _interstitialAdLauncher.Get())
    {
        launcher->StopAdCountdown();
    }
    _onRewardedAdWatched = std::move(callback);
    if (IsRewardedAdReady())
    {
        // Set before the call, so that a closing or failure event raised while it runs has the
        // last word on the flag.
        _isRewardedAdShowing = true;
        Client()->ShowRewardedVideo(adPlacement);
    }
    // A rewarded request also restarts the interstitial cooldown, whether or not a video was
    // ready, so an interstitial does not come right after it.
    InitInterstitialAdsCooldown();
    OnRewardedAdAvailabilityChanged->Raise();
}

// --- banner ---

void AdsManager::InitializeBannerAd()
{
    if (_bannerAd != nullptr)
    {
        // The joins go first, so nothing the old banner raises while it is being destroyed reaches
        // this manager.
        _bannerJoins.clear();
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
    services::AdMediationClient* client = Client();
    if (client == nullptr)
    {
        return;
    }
    services::BannerOptions options;
    options.size = services::BannerSize::Default;
    options.position = services::BannerPosition::Default;
    options.placementName = std::nullopt;
    options.displayOnLoad = true;
    options.respectSafeArea = false;
    _bannerAd = client->CreateBanner(BannerAdUnitId(), options);
    if (_bannerAd == nullptr)
    {
        return;
    }
    _bannerJoins.push_back(_bannerAd->OnAdLoaded.Join([this] { OnBannerLoaded(); }));
    _bannerJoins.push_back(_bannerAd->OnAdLoadFailed.Join([](const services::AdError& error) {
        engine::Log::Error("The banner ad failed to load: " + error.ToString());
    }));
    _bannerJoins.push_back(_bannerAd->OnAdClicked.Join([] { engine::Log::Info("The banner ad was clicked."); }));
    // Loading starts after the joins are made, so an immediate success or failure is heard as
    // well.
    _bannerAd->Load();
}

// The banner is created to display itself on loading, so only the room for it in the bottom panel
// has to be opened here.
void AdsManager::OnBannerLoaded()
{
    if (_bannerAd != nullptr)
    {
        SetBannerAdArea(true);
    }
}

void AdsManager::ShowBannerAd()
{
    if (_bannerAd == nullptr)
    {
        return;
    }
    SetBannerAdArea(true);
    _bannerAd->Show();
}

void AdsManager::HideBannerAd()
{
    if (_bannerAd == nullptr)
    {
        return;
    }
    SetBannerAdArea(false);
    _bannerAd->Hide();
}

void AdsManager::SetBannerAdArea(bool isActive)
{
    UIManager* ui = UIManager::Instance();
    // Without an interface manager or a bottom panel the request is dropped; it is not remembered
    // for a panel that appears later.
    if (BottomPanel* panel = ui != nullptr ? ui->BottomPanel() : nullptr)
    {
        panel->SetBannerAdArea(isActive);
    }
}

// --- privacy options ---

void AdsManager::OpenPrivacyOptions()
{
    ConsentController* consent = _consentController.Get();
    if (consent == nullptr)
    {
        engine::Log::Error("Failed to show consent privacy form with error: no consent controller is linked.");
        return;
    }
    // The callback captures nothing of the manager, so it may run after the manager is gone.
    consent->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
        {
            engine::Log::Error("Failed to show consent privacy form with error: " + *error);
        }
    });
}

bool AdsManager::IsPrivacyOptionsRequired()
{
    const AdsManager* manager = Instance();
    const ConsentController* consent = manager != nullptr ? manager->_consentController.Get() : nullptr;
    // Without a manager or a linked controller the answer is no, so a caller needs no test of its
    // own.
    return consent != nullptr &&
           consent->GetPrivacyOptionsRequirementStatus() == services::PrivacyOptionsRequirementStatus::Required;
}

void AdsManager::OnDestroy()
{
    Singleton<AdsManager>::OnDestroy();
    // All joins are released before the adverts are destroyed, so no late event calls into a
    // manager that is being taken down. Either advert may never have been created, hence the null
    // tests below.
    _sceneLoadedJoin.Leave();
    _remoteConfigJoin.Leave();
    _clientJoins.clear();
    _interstitialJoins.clear();
    _bannerJoins.clear();
    if (_interstitialAd != nullptr)
    {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    if (_bannerAd != nullptr)
    {
        _bannerAd->Destroy();
        _bannerAd.reset();
    }
}
} // namespace Velmora
