#include "services/LocalAdMediationClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/world/World.h"
#include "services/LocalSettings.h"

#include <algorithm>

namespace services
{
namespace
{
constexpr std::string_view NetworkName = "local_network";

std::chrono::milliseconds Milliseconds(int value)
{
    return std::chrono::milliseconds(std::max(value, 0));
}
} // namespace

LocalAdMediationOptions LocalAdMediationOptions::FromSettings(std::string_view settingsText)
{
    LocalAdMediationOptions options;
    const LocalSettingsSection section(settingsText, "local_ads");
    int initLatency = static_cast<int>(options.initLatency.count());
    int loadLatency = static_cast<int>(options.loadLatency.count());
    section.Read("init_latency_ms", initLatency);
    section.Read("load_latency_ms", loadLatency);
    options.initLatency = Milliseconds(initLatency);
    options.loadLatency = Milliseconds(loadLatency);
    section.Read("init_succeeds", options.initSucceeds);
    section.Read("interstitial_fill", options.interstitialFill);
    section.Read("rewarded_fill", options.rewardedFill);
    section.Read("banner_fill", options.bannerFill);
    section.Read("interstitial_load_failures", options.interstitialLoadFailures);
    section.Read("interstitial_display_fails", options.interstitialDisplayFails);
    section.Read("rewarded_show_fails", options.rewardedShowFails);
    section.Read("interstitial_seconds", options.interstitialSeconds);
    section.Read("rewarded_seconds", options.rewardedSeconds);
    section.Read("impression_revenue", options.impressionRevenue);
    return options;
}

// One interstitial ad unit: a load makes it ready after the load delay (or fails), a show covers the screen
// with a card until the player closes it.
class LocalAdMediationClient::LocalInterstitial final : public InterstitialAd
{
  public:
    LocalInterstitial(LocalAdMediationClient& client, std::weak_ptr<bool> clientAlive)
        : _client(client), _clientAlive(std::move(clientAlive))
    {
    }
    ~LocalInterstitial() override { Destroy(); }

    void Load() override
    {
        if (_destroyed || _loading || _ready || _clientAlive.expired())
        {
            return;
        }
        _loading = true;
        Later(
            [this] {
                _loading = false;
                const LocalAdMediationOptions& options = _client._options;
                const bool fails = _client._interstitialLoads < options.interstitialLoadFailures;
                ++_client._interstitialLoads;
                if (fails || !options.interstitialFill)
                {
                    OnAdLoadFailed.Raise(AdError{1001, "No interstitial to show."});
                    return;
                }
                _ready = true;
            },
            _client._options.loadLatency);
    }

    [[nodiscard]] bool IsReady() const override { return _ready && !_destroyed; }

    void Show(const std::string& placementName) override
    {
        if (_destroyed)
        {
            return;
        }
        Later([this, placementName] {
            if (!_ready)
            {
                OnAdDisplayFailed.Raise(AdError{1002, "The interstitial is not ready."});
                return;
            }
            _ready = false;
            if (_client._options.interstitialDisplayFails)
            {
                OnAdDisplayFailed.Raise(AdError{1003, "The interstitial could not be shown."});
                return;
            }
            _client.BeginCover();
            // The cover ends with the card even when this ad object has gone meanwhile.
            LocalAdMediationClient* client = &_client;
            std::weak_ptr<bool> clientAlive = _clientAlive;
            std::weak_ptr<bool> alive = _alive;
            _client._screen.OpenCard(placementName, _client._options.interstitialSeconds, false,
                                     [this, client, clientAlive, alive](bool /*ranToEnd*/) {
                                         if (clientAlive.expired())
                                         {
                                             return;
                                         }
                                         client->Deliver([this, client, alive] {
                                             client->EndCover();
                                             if (!alive.expired())
                                             {
                                                 OnAdClosed.Raise();
                                             }
                                         });
                                     });
            _client.RaiseImpression("interstitial", "local_interstitial", "INTERSTITIAL");
        });
    }

    void Destroy() override
    {
        _destroyed = true;
        _ready = false;
        _alive.reset();
    }

  private:
    // Delivered on the main thread, dropped if the ad or its client has gone meanwhile.
    void Later(std::function<void()> work, std::chrono::milliseconds delay = {})
    {
        if (_clientAlive.expired() || !_alive)
        {
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        _client.Deliver(
            [alive, work = std::move(work)] {
                if (!alive.expired())
                {
                    work();
                }
            },
            delay);
    }

    LocalAdMediationClient& _client;
    std::weak_ptr<bool> _clientAlive;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _destroyed = false;
    bool _loading = false;
    bool _ready = false;
};

// One banner ad unit: loads after the load delay (or fails) and shows its strip while it is loaded and not
// hidden.
class LocalAdMediationClient::LocalBanner final : public BannerAd
{
  public:
    LocalBanner(LocalAdMediationClient& client, std::weak_ptr<bool> clientAlive, BannerOptions options)
        : _client(client), _clientAlive(std::move(clientAlive)), _options(std::move(options))
    {
    }
    ~LocalBanner() override { Destroy(); }

    void Load() override
    {
        if (_destroyed || _clientAlive.expired())
        {
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        _client.Deliver(
            [this, alive] {
                if (alive.expired())
                {
                    return;
                }
                if (!_client._options.bannerFill)
                {
                    OnAdLoadFailed.Raise(AdError{2001, "No banner to show."});
                    return;
                }
                _loaded = true;
                if (_options.displayOnLoad && !_hidden)
                {
                    Display();
                }
                OnAdLoaded.Raise();
            },
            _client._options.loadLatency);
    }

    void Show() override
    {
        if (_destroyed)
        {
            return;
        }
        _hidden = false;
        if (_loaded)
        {
            Display();
        }
    }

    void Hide() override
    {
        if (_destroyed)
        {
            return;
        }
        _hidden = true;
        if (!_clientAlive.expired())
        {
            _client._screen.HideBanner();
        }
    }

    void Destroy() override
    {
        if (_destroyed)
        {
            return;
        }
        _destroyed = true;
        _alive.reset();
        if (!_clientAlive.expired() && _shown)
        {
            _client._screen.HideBanner();
        }
    }

  private:
    void Display()
    {
        if (_clientAlive.expired() || _client._screen.IsBannerShown())
        {
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        _client._screen.ShowBanner([this, alive] {
            if (alive.expired())
            {
                return;
            }
            _client.Deliver([this, alive] {
                if (!alive.expired())
                {
                    OnAdClicked.Raise();
                }
            });
        });
        _shown = true;
        _client.RaiseImpression("banner", "local_banner", "BANNER");
    }

    LocalAdMediationClient& _client;
    std::weak_ptr<bool> _clientAlive;
    BannerOptions _options;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _destroyed = false;
    bool _loaded = false;
    bool _hidden = false;
    bool _shown = false;
};

LocalAdMediationClient::LocalAdMediationClient(engine::World& world, LocalAdMediationOptions options)
    : _world(world), _options(std::move(options)), _screen(world)
{
}

LocalAdMediationClient::~LocalAdMediationClient()
{
    _alive.reset();
}

void LocalAdMediationClient::Deliver(std::function<void()> work, std::chrono::milliseconds delay)
{
    std::weak_ptr<bool> alive = _alive;
    auto guarded = [alive, work = std::move(work)] {
        if (!alive.expired())
        {
            work();
        }
    };
    engine::MainThreadDispatcher& dispatcher = _world.Dispatcher();
    if (delay.count() <= 0)
    {
        dispatcher.Post(std::move(guarded));
        return;
    }
    _worker.Run([&dispatcher, guarded = std::move(guarded)] { dispatcher.Post(guarded); }, delay);
}

void LocalAdMediationClient::Init(const std::string& appKey, const std::optional<std::string>& /*userId*/,
                                  const std::vector<AdFormat>& formats)
{
    if (_initStarted)
    {
        engine::Log::Warning("[LocalAds] The client was started already; the second start is ignored.");
        return;
    }
    _initStarted = true;
    const bool hasKey = !appKey.empty();
    Deliver(
        [this, hasKey, formats] {
            if (!hasKey)
            {
                OnInitFailed.Raise(AdError{501, "No application key was given."});
                return;
            }
            if (!_options.initSucceeds)
            {
                OnInitFailed.Raise(AdError{502, "The mediation service could not be reached."});
                return;
            }
            _initialized = true;
            OnInitSuccess.Raise(MediationConfiguration{formats});
            if (std::find(formats.begin(), formats.end(), AdFormat::RewardedVideo) != formats.end())
            {
                LoadRewarded();
            }
        },
        _options.initLatency);
}

std::unique_ptr<InterstitialAd> LocalAdMediationClient::CreateInterstitial(const std::string& /*adUnitId*/)
{
    if (!_initialized)
    {
        engine::Log::Warning("[LocalAds] An interstitial was asked for before the client started.");
        return nullptr;
    }
    return std::make_unique<LocalInterstitial>(*this, _alive);
}

std::unique_ptr<BannerAd> LocalAdMediationClient::CreateBanner(const std::string& /*adUnitId*/,
                                                               const BannerOptions& options)
{
    if (!_initialized)
    {
        engine::Log::Warning("[LocalAds] A banner was asked for before the client started.");
        return nullptr;
    }
    return std::make_unique<LocalBanner>(*this, _alive, options);
}

void LocalAdMediationClient::LoadRewarded()
{
    if (_rewardedLoading || _rewardedAvailable)
    {
        return;
    }
    _rewardedLoading = true;
    Deliver(
        [this] {
            _rewardedLoading = false;
            if (_options.rewardedFill)
            {
                _rewardedAvailable = true;
                OnRewardedVideoAvailable.Raise();
            }
            else
            {
                OnRewardedVideoUnavailable.Raise();
            }
        },
        _options.loadLatency);
}

void LocalAdMediationClient::ShowRewardedVideo(const std::string& placementName)
{
    Deliver([this, placementName] {
        if (!_initialized || !_rewardedAvailable || _rewardedShowing)
        {
            OnRewardedVideoShowFailed.Raise(AdError{3001, "No rewarded video is available."});
            return;
        }
        if (_options.rewardedShowFails)
        {
            OnRewardedVideoShowFailed.Raise(AdError{3002, "The rewarded video could not be shown."});
            return;
        }
        _rewardedAvailable = false;
        _rewardedShowing = true;
        BeginCover();
        std::weak_ptr<bool> alive = _alive;
        _screen.OpenCard(placementName, _options.rewardedSeconds, true, [this, alive, placementName](bool ranToEnd) {
            if (alive.expired())
            {
                return;
            }
            Deliver([this, placementName, ranToEnd] {
                _rewardedShowing = false;
                EndCover();
                if (ranToEnd)
                {
                    OnRewardedVideoRewarded.Raise(RewardedPlacement{placementName, "bonus", 1});
                }
                OnRewardedVideoClosed.Raise();
                LoadRewarded();
            });
        });
        OnRewardedVideoOpened.Raise();
        OnRewardedVideoUnavailable.Raise();
        RaiseImpression("rewarded_video", "local_rewarded", "REWARDED_VIDEO");
    });
}

void LocalAdMediationClient::BeginCover()
{
    if (_covers++ == 0 && _pauseWhileShowing)
    {
        _pausedByCover = true;
        _timeScaleBeforeCover = _world.TimeScale();
        _world.SetTimeScale(0.0f);
    }
}

void LocalAdMediationClient::EndCover()
{
    if (_covers == 0 || --_covers > 0)
    {
        return;
    }
    if (_pausedByCover)
    {
        _pausedByCover = false;
        _world.SetTimeScale(_timeScaleBeforeCover);
    }
}

void LocalAdMediationClient::RaiseImpression(const std::string& adUnit, const std::string& instanceName,
                                             const std::string& format)
{
    ImpressionData record;
    record.adNetwork = std::string(NetworkName);
    record.adUnit = adUnit;
    record.instanceName = instanceName;
    record.adFormat = format;
    record.revenue = _options.impressionRevenue;
    OnImpressionDataReady.Raise(record);
}
} // namespace services
