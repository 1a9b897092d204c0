/*
 * Plays a level with adverts and checks the road from a spawned offer to a running bonus. A
 * spawner waits, an offer appears, a tap opens the shared popup, Collect asks the mediation client
 * for a rewarded video, and the client's reward event starts the bonus that the game manager holds
 * and the panel displays. A scene has to be loaded before the helpers are used, because they look
 * up singletons and objects of the loaded level. Two clocks matter: spawn waits run in game time,
 * while an offer's lifetime runs in real time and is held while its popup is open.
 */
#include "content/LevelAds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialAdLauncher.h"
#include "game/analytics/AnalyticsEventNames.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/analytics/RemoteConfigManager.h"
#include "game/bonuses/ActiveAdBonusesUIController.h"
#include "game/bonuses/AdBonus.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/AdBonusStatusUI.h"
#include "game/bonuses/AdBonusesManager.h"
#include "game/bonuses/AdBonusesUIController.h"
#include "game/economy/GameManager.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/UIManager.h"
#include "game/save_system/SaveDataManager.h"
#include "game/train/TrainController.h"
#include "tests/content/LevelAdsScene.h"
#include "tests/support/InterfaceTaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace
{
using testing_support::FindElement;
using testing_support::LevelAdsScene;
using Velmora::AdBonusType;

// Looks the popup up again on every call, so it follows a reload of the level. It dereferences
// without a check, so a level with a popup must be loaded.
Velmora::AdBonusPopup& Popup()
{
    return *Velmora::UIManager::Instance()->AdBonusPopup().Get();
}

// Unlike Popup(), this tolerates a missing popup: one that is gone counts as not shown.
bool PopupShown()
{
    const Velmora::AdBonusPopup* popup = Velmora::UIManager::Instance()->AdBonusPopup().Get();
    return popup != nullptr && popup->GetGameObject().ActiveSelf();
}

Velmora::TrainController& Train()
{
    return *Velmora::GameManager::Instance()->TrainController.Get();
}

// Matches by event name alone and ignores parameters. It sees only events still waiting in the
// sender's queue, so it tells that an event was sent at least once, not how often.
bool Queued(const std::string& eventName)
{
    const auto& queue = Velmora::AnalyticsEventSender::EventQueue();
    return std::any_of(queue.begin(), queue.end(),
                       [&eventName](const auto& queued) { return queued.eventName == eventName; });
}

// Searches the current world on each call and dereferences the result, so the level must hold the
// panel.
Velmora::ActiveAdBonusesUIController& Panel(LevelAdsScene& scene)
{
    return *scene.World()->FindFirstObjectByType<Velmora::ActiveAdBonusesUIController>();
}

// Waits for the world offer and taps it through the interface's tap path; the popup opens.
Velmora::AdBonusView& OpenWorldOffer(LevelAdsScene& scene)
{
    // The longest spawn wait is 60 s, so a 61 s limit covers whatever wait was drawn.
    EXPECT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
    Velmora::AdBonusView& offer = *scene.WorldOffer();
    // The tap aims one unit above the offer's position, not at its origin.
    scene.TapWorldPoint(offer.GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    scene.FinishPopupAnimation();
    return offer;
}

TEST(LevelAds, TheLevelHoldsTheCountdownTheSpawnersThePanelAndThePopup)
{
    LevelAdsScene scene;
    scene.Load();
    auto* worldOffers = scene.World()->FindFirstObjectByType<Velmora::AdBonusesManager>();
    ASSERT_NE(worldOffers, nullptr);
    EXPECT_EQ(worldOffers->_minSpawnIntervalTime, 30.0f);
    EXPECT_EQ(worldOffers->_maxSpawnIntervalTime, 60.0f);
    auto* interfaceOffers = scene.World()->FindFirstObjectByType<Velmora::AdBonusesUIController>();
    ASSERT_NE(interfaceOffers, nullptr);
    EXPECT_EQ(interfaceOffers->_minSpawnIntervalTime, 60.0f);
    EXPECT_EQ(interfaceOffers->_maxSpawnIntervalTime, 120.0f);
    EXPECT_NE(scene.World()->FindFirstObjectByType<Velmora::ActiveAdBonusesUIController>(), nullptr);

    // Every bonus type has its own icon.
    std::set<std::string> looks;
    for (const auto& [type, icon] : content::LevelAds::Icons())
    {
        // The key joins the symbol with the red and green parts of the colour. Two icons that
        // agree in these three would share one set entry, and the size would fall below five.
        looks.insert(icon.symbol + std::to_string(icon.color.r) + std::to_string(icon.color.g));
    }
    EXPECT_EQ(looks.size(), 5u);

    // The popup woke active, then hid itself on its first frame; its collect button says "Watch".
    ASSERT_TRUE(Velmora::UIManager::Instance()->AdBonusPopup());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Popup()._collectButton->GetGameObject().GetComponentInChildren<engine::Text>(true)->text, "Watch");

    // The countdown is hidden, does not catch touches, and draws above the panels and the popups.
    EXPECT_FALSE(scene.Ads().HasBanner());
    // The ready event is raised by hand, so no interstitial has to be loaded. The label is read
    // with no frame stepped in between and must already stand at 3.
    Velmora::AdsManager::OnInterstitialAdReady->Raise();
    auto* launcher = scene.World()->FindFirstObjectByType<Velmora::InterstitialAdLauncher>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->GetGameObject().GetComponent<engine::Canvas>()->sortingOrder, 20);
    EXPECT_EQ(launcher->_adText->text, "AD WILL START IN 3");
    EXPECT_FALSE(launcher->_adText->raycastTarget);
    EXPECT_EQ(FindElement(scene.World().World(), "BannerAdArea"), nullptr);
}

TEST(LevelAds, AWorldOfferComesAfterItsWaitOnAnEmptyCellAndATapOpensThePopup)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    auto* spawner = scene.World()->FindFirstObjectByType<Velmora::AdBonusesManager>();
    // The wait is drawn at random within the limits, so the test reads the drawn value and derives
    // its deadlines from that instead of assuming a fixed time.
    const float wait = spawner->LastSpawnWait();
    EXPECT_GE(wait, 30.0f);
    EXPECT_LE(wait, 60.0f);
    // The wait began with the level and runs in game time.
    const double due = scene.levelLoadedGameTime + wait;
    // Stops half a second early to show that nothing comes too soon, then goes on in frames of
    // 1/60 s to catch the arrival closely. With a wait of 42 s the cell is still bare at 41.5 s,
    // and the offer must stand by 42.1 s after the load.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.World()->GameTime() >= due - 0.5; }, 61.0f));
    EXPECT_EQ(scene.WorldOffer(), nullptr);
    ASSERT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 1.0f, 1.0f / 60.0f));
    EXPECT_LE(scene.World()->GameTime(), due + 0.1);
    const engine::Vector3 at = scene.WorldOffer()->GetTransform().Position();
    // Grid rows grow towards negative z, so z changes sign: a position of x 3 and z -4 asks for
    // cell 3, 4. Rounding, not truncation, keeps a value such as 2.999 in cell 3.
    const Velmora::BaseGrid* cell = Velmora::GridManager::Instance()->GetGridWithDict(
        static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(-at.z)));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsEmpty());
    Velmora::AdBonusView& offer = OpenWorldOffer(scene);
    const AdBonusType type = offer.CurrentBonus()->BonusType();
    // The available event belongs to the spawn and the shown event to the tap, and both carry the
    // bonus type in their names.
    EXPECT_TRUE(Queued(Velmora::AnalyticsEventNames::BonusAvailable(type)));
    EXPECT_TRUE(Queued(Velmora::AnalyticsEventNames::BonusPopupShown(type)));
    // The lifetime stops as soon as the popup is open, so an offer cannot expire under the
    // player's decision.
    EXPECT_FALSE(offer.IsCounting());

    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()._titleText->text, Velmora::BaseAdBonusesUIController::Title(type));
    EXPECT_EQ(Popup()._cancelButtonText->text, "Cancel");
    // No video is ready yet: the collect button shows but cannot be pressed.
    EXPECT_TRUE(Popup()._collectButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Popup()._collectButton->Interactable());
    // The world offer's Collect never touches the train.
    EXPECT_TRUE(scene.Tap("CancelButton"));
    // Cancel keeps the offer in the world and lets its countdown go on.
    EXPECT_TRUE(offer.IsCounting());
    EXPECT_EQ(scene.World().Log().Count("Bonus " + std::string(Velmora::BaseAdBonusesUIController::TypeName(type)) +
                                        " canceled"),
              1);
}

// Start-up through consent and mediation, a world offer tapped, the popup confirmed, the video watched to its end,
// the bonus in force on the panel and in the game manager, and its end.
TEST(LevelAds, AWatchedVideoPutsTheOffersBonusInForceOnThePanelUntilItEnds)
{
    LevelAdsScene scene;
    scene.Load();
    // The fakes answer only when the test tells them to. Each counter therefore proves that a
    // stage was reached exactly once before its answer is given: config, then consent, then
    // mediation.
    Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
    scene.World().Step();
    ASSERT_EQ(scene.consent->updateCount, 1);
    scene.consent->CompleteUpdate(std::nullopt, true);
    ASSERT_EQ(scene.mediation->initCount, 1);
    scene.mediation->CompleteInit(true);
    ASSERT_TRUE(scene.Ads().IsInitialized());
    // The fake keeps its availability flag apart from its event, so the test sets the flag first
    // and then announces it. Listeners that query the client during the event then find a video.
    scene.mediation->rewardedAvailable = true;
    scene.mediation->OnRewardedVideoAvailable.Raise();

    // Draw offers until one carries a timed bonus (the draw is seeded, so this is the same every run).
    Velmora::AdBonusView* offer = nullptr;
    // Ten draws at most, so a draw that never gives a timed bonus fails at the assertion below
    // instead of looping for ever.
    for (int attempt = 0; attempt < 10 && offer == nullptr; ++attempt)
    {
        ASSERT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
        if (scene.WorldOffer()->CurrentBonus()->IsTimeBonus())
        {
            offer = scene.WorldOffer();
        }
        else
        {
            // A single frame of 61 s outlasts the 60 s lifetime, so the unwanted offer goes and
            // the next wait can begin.
            scene.World().Step(1, 61.0f);
        }
    }
    ASSERT_NE(offer, nullptr);
    // The type is copied now because the offer is destroyed once its bonus is paid, and the checks
    // after that still need it.
    const AdBonusType type = offer->CurrentBonus()->BonusType();
    const float speedBefore = Velmora::GameManager::Instance()->GetTrainSpeed();
    scene.TapWorldPoint(offer->GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    scene.FinishPopupAnimation();
    ASSERT_TRUE(Popup()._collectButton->Interactable());
    ASSERT_TRUE(scene.Tap("CollectButton"));
    // The placement asked of the client is the bonus's normalized name, and the vector comparison
    // also proves that there was just one show request.
    const std::string placement(Velmora::AnalyticsEventNames::GetBonusNormalizedName(type));
    EXPECT_EQ(scene.mediation->rewardedShows, std::vector<std::string>{placement});

    scene.mediation->rewardedAvailable = false;
    // The order is that of a video watched to its end: opened, rewarded, closed. Both analytics
    // events are expected straight after the close, before another frame runs.
    scene.mediation->OnRewardedVideoOpened.Raise();
    scene.mediation->OnRewardedVideoRewarded.Raise(services::RewardedPlacement{placement, "bonus", 1});
    scene.mediation->OnRewardedVideoClosed.Raise();
    EXPECT_TRUE(Queued("Rewarded_Ad_Watched"));
    EXPECT_TRUE(Queued(Velmora::AnalyticsEventNames::BonusActivated(type)));
    scene.World().Step(2);
    EXPECT_EQ(scene.WorldOffer(), nullptr);

    const Velmora::GameManager& game = *Velmora::GameManager::Instance();
    // The map and panel checks hold for whichever timed bonus was drawn. The two branches below
    // add the effect of a particular type, and at most one of them runs.
    ASSERT_TRUE(game.ActiveBonuses().contains(type));
    if (type == AdBonusType::SpeedBoost)
    {
        EXPECT_FLOAT_EQ(game.GetTrainSpeed(), speedBefore * 2.0f);
    }
    if (type == AdBonusType::StrengthBoost)
    {
        EXPECT_FLOAT_EQ(game.GetStrengthBoostValue(), 2.0f);
    }
    ASSERT_EQ(Panel(scene).Entries().size(), 1u);
    Velmora::AdBonusStatusUI* entry = Panel(scene).Entries().front().Get();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsBonus(type));
    scene.World().StepSeconds(10.0f, 0.25f);
    // The bar shows the share of time left. For a bonus of 120 s, ten seconds in, that is 110 /
    // 120, about 0.917; the tolerance absorbs the few frames stepped before the ten seconds.
    const float duration = game.ActiveBonuses().at(type)->BonusDuration();
    EXPECT_EQ(entry->_timerText->text, game.ActiveBonuses().at(type)->GetTimeLeftDescription());
    EXPECT_NEAR(entry->_timerBar->FillAmount(), (duration - 10.0f) / duration, 0.01f);

    // Runs out the rest plus half a second. The end must clear the bonus from the manager, the
    // entry from the panel and the entry's object from the world, so the entry pointer must not be
    // used after this.
    scene.World().StepSeconds(duration - 10.0f + 0.5f, 0.25f);
    EXPECT_FALSE(game.ActiveBonuses().contains(type));
    EXPECT_TRUE(Panel(scene).Entries().empty());
    EXPECT_EQ(scene.World()->FindFirstObjectByType<Velmora::AdBonusStatusUI>(), nullptr);
}

// The same path with the local stand-ins: the consent client answers, the mediation client starts, and the
// rewarded video is the full-screen card, which pays once it has run to its end and is closed.
TEST(LevelAds, WithTheLocalStandInsTheAdvertCardPaysTheBonusWhenClosedAtItsEnd)
{
    // With no latency the client starts and loads at once, and a two-second video lets the 2.1 s
    // step below pass its end.
    services::LocalAdMediationOptions instant;
    instant.initLatency = {};
    instant.loadLatency = {};
    instant.rewardedSeconds = 2.0f;
    LevelAdsScene scene(instant);
    scene.Load();
    Velmora::RemoteConfigManager::OnRemoteConfigInited->Raise();
    // One raised event is enough here, since the local clients give the later answers by
    // themselves.
    ASSERT_TRUE(scene.StepUntil([&scene] { return scene.Ads().IsRewardedAdReady(); }, 1.0f, 1.0f / 60.0f));
    EXPECT_TRUE(scene.Ads().IsInitialized());
    EXPECT_TRUE(scene.Ads().HasBanner());

    Velmora::AdBonusView& offer = OpenWorldOffer(scene);
    // Shares ownership of the bonus, because the offer is destroyed after payment and the bonus
    // time is still read then.
    const std::shared_ptr<Velmora::AdBonus> bonus = offer.CurrentBonus();
    ASSERT_TRUE(scene.Tap("CollectButton"));
    scene.World().Step();
    // The cast is unchecked and relies on this scene having been built with the local options,
    // which put the local client behind the service.
    auto* client = static_cast<services::LocalAdMediationClient*>(services::ServiceClients::AdMediation());
    ASSERT_TRUE(client->Screen().IsCardOpen());
    // An open card freezes game time, and closing it brings the scale back to 1.
    EXPECT_EQ(scene.World()->TimeScale(), 0.0f);
    // The lifetime of the offer being watched stands still; the bonus is not yet given.
    scene.World().StepSeconds(2.1f);
    // A bonus that has not been started reads -1. It still does so after the video has run out,
    // because payment waits for the close.
    EXPECT_EQ(bonus->CurrentBonusTime(), -1.0f);
    ASSERT_TRUE(scene.Tap("CloseButton"));
    scene.World().Step(2);
    EXPECT_FALSE(client->Screen().IsCardOpen());
    EXPECT_EQ(scene.World()->TimeScale(), 1.0f);
    EXPECT_TRUE(Queued("Rewarded_Ad_Watched"));
    EXPECT_NE(bonus->CurrentBonusTime(), -1.0f);
    EXPECT_EQ(scene.WorldOffer(), nullptr);
}

TEST(LevelAds, AnOffersLifetimeRunsInRealTimeEvenWhileTheGameStandsStill)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    ASSERT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
    auto* spawner = scene.World()->FindFirstObjectByType<Velmora::AdBonusesManager>();
    // The spawner does not draw a new wait while its offer stands, so there is one world offer at
    // a time.
    EXPECT_FALSE(spawner->IsWaiting());
    // A video covers the screen: game time stands still, the offer's lifetime does not.
    scene.World()->SetTimeScale(0.0f);
    scene.World().StepSeconds(59.5f, 0.25f);
    ASSERT_NE(scene.WorldOffer(), nullptr);
    // The lifetime is 60 s, so 59.5 s of frames at time scale 0 leave half a second. Were it
    // counted in game time, the full 60 s would remain.
    EXPECT_NEAR(scene.WorldOffer()->ExpireTime(), 0.5f, 0.01f);
    // Three more frames of 0.25 s pass the remaining half second and expire the offer.
    scene.World().StepSeconds(0.75f, 0.25f);
    EXPECT_EQ(scene.WorldOffer(), nullptr);
    // The spawner's next wait began, and it runs in game time.
    EXPECT_TRUE(spawner->IsWaiting());
    // 70 s is longer than the longest wait of 60 s, so an offer here would mean the wait had run
    // on while game time was frozen.
    scene.World().StepSeconds(70.0f, 0.25f);
    EXPECT_EQ(scene.WorldOffer(), nullptr);
    scene.World()->SetTimeScale(1.0f);
    EXPECT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
}

TEST(LevelAds, AnOpenPopupHoldsTheLifetimeAndCancelResumesItWhereItWas)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    ASSERT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
    scene.World().StepSeconds(40.0f, 0.25f);
    Velmora::AdBonusView& offer = *scene.WorldOffer();
    // After 40 s about 20 s remain. The value is read from the offer, so later checks do not
    // depend on the exact frame in which it appeared.
    const float left = offer.ExpireTime();
    scene.TapWorldPoint(offer.GetTransform().Position() + engine::Vector3{0.0f, 1.0f, 0.0f});
    scene.World().StepSeconds(10.0f, 0.25f);
    // The tolerance allows for about one 0.25 s frame around the tap; ten unheld seconds would be
    // far outside it.
    EXPECT_NEAR(offer.ExpireTime(), left, 0.3f);
    ASSERT_TRUE(scene.Tap("CancelButton"));
    EXPECT_NEAR(offer.ExpireTime(), left, 0.3f);
    scene.World().StepSeconds(5.0f, 0.25f);
    // Five seconds after Cancel the countdown has gone from about 20 s to about 15 s. It resumes
    // and does not start afresh at 60 s.
    EXPECT_NEAR(offer.ExpireTime(), left - 5.0f, 0.6f);
}

TEST(LevelAds, DuringTheTutorialTheSpawnersKeepDrawingWaitsAndOfferNothing)
{
    LevelAdsScene scene;
    scene.Load(true, 2, false);
    auto* worldOffers = scene.World()->FindFirstObjectByType<Velmora::AdBonusesManager>();
    auto* interfaceOffers = scene.World()->FindFirstObjectByType<Velmora::AdBonusesUIController>();
    // The tutorial's first step locks the train; the offers' waits go on meanwhile.
    for (int wait = 0; wait < 3; ++wait)
    {
        // The wait is read anew in each round because a fresh one is drawn when the last ends. A
        // drawn wait of 45 s is stepped past by 45.5 s, and a spawner still waiting then has drawn
        // another instead of spawning.
        const float before = worldOffers->LastSpawnWait();
        scene.World().StepSeconds(before + 0.5f, 0.25f);
        EXPECT_TRUE(worldOffers->IsWaiting());
        EXPECT_TRUE(interfaceOffers->IsWaiting());
    }
    EXPECT_EQ(scene.WorldOffer(), nullptr);
    EXPECT_EQ(scene.InterfaceOffer(), nullptr);
    EXPECT_GE(worldOffers->LastSpawnWait(), 30.0f);
    EXPECT_LE(worldOffers->LastSpawnWait(), 60.0f);
}

TEST(LevelAds, TheFreeWagonIsOfferedOnlyWhileTheTrainHasAUnitWagon)
{
    for (const bool withWagon : {true, false})
    {
        SCOPED_TRACE(withWagon);
        LevelAdsScene scene;
        scene.Load(withWagon);
        ASSERT_EQ(Train().HasAnyUnitWagon(), withWagon);
        auto* spawner = scene.World()->FindFirstObjectByType<Velmora::AdBonusesManager>();
        // Equal limits fix later waits at 0.1 s, which makes forty draws cheap. The wait begun
        // with the level was drawn from the old limits, so the 61 s limit below is still needed.
        spawner->_minSpawnIntervalTime = spawner->_maxSpawnIntervalTime = 0.1f;
        std::set<AdBonusType> offered;
        for (int offer = 0; offer < 40; ++offer)
        {
            ASSERT_TRUE(scene.StepUntil([&scene] { return scene.WorldOffer() != nullptr; }, 61.0f));
            // The set drops repeats, so after forty draws it holds the distinct types that were
            // offered.
            offered.insert(scene.WorldOffer()->CurrentBonus()->BonusType());
            // One long real-time frame lets the offer expire.
            scene.World().Step(1, 61.0f);
        }
        // Without a unit wagon just the free wagon drops out, leaving four of the five types.
        EXPECT_EQ(offered.contains(AdBonusType::FreeCart), withWagon);
        EXPECT_EQ(offered.size(), withWagon ? 5u : 4u);
    }
}

// The interface offer's Collect stops the train and locks its input; the lock ends with the video whatever the
// video does.
TEST(LevelAds, TheInterfaceOffersTrainLockEndsWithTheVideoWhateverItDoes)
{
    struct Case
    {
        // Names the case in a failure trace.
        const char* name;
        bool videoReady;
        // What the client reports after the request; empty for nothing.
        std::function<void(testing_support::FakeAdMediationClient&)> outcome;
        // The state of the train's input after Collect is pressed and before the client reports
        // anything.
        bool lockedAfterRequest;
        bool paid;
    };
    // Only the last case raises the rewarded event, so only that one pays. NoVideo has no outcome
    // because no show begins and the train is not locked; ClosedEarly opens and closes without a
    // reward.
    const Case cases[] = {
        {"NoVideo", false, nullptr, false, false},
        {"ShowFailed", true,
         [](testing_support::FakeAdMediationClient& client) {
             client.OnRewardedVideoShowFailed.Raise(services::AdError{1, "failed"});
         },
         true, false},
        {"ClosedEarly", true,
         [](testing_support::FakeAdMediationClient& client) {
             client.OnRewardedVideoOpened.Raise();
             client.OnRewardedVideoUnavailable.Raise();
             client.OnRewardedVideoClosed.Raise();
         },
         true, false},
        {"Watched", true,
         [](testing_support::FakeAdMediationClient& client) {
             client.OnRewardedVideoOpened.Raise();
             client.OnRewardedVideoRewarded.Raise(services::RewardedPlacement{});
             client.OnRewardedVideoClosed.Raise();
         },
         true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelAdsScene scene;
        scene.Load();
        scene.StartAds();
        scene.mediation->rewardedAvailable = c.videoReady;
        // Interface offers wait up to 120 s, twice as long as world offers, hence the longer
        // limit.
        ASSERT_TRUE(scene.StepUntil([&scene] { return scene.InterfaceOffer() != nullptr; }, 121.0f));
        Velmora::AdBonusUI& offer = *scene.InterfaceOffer();
        ASSERT_TRUE(scene.Tap("AdBonusUI"));
        scene.FinishPopupAnimation();
        ASSERT_TRUE(PopupShown());
        // Without a video the button is disabled; the video can also go between the opening and the press, which
        // the enabled button stands for here.
        Popup()._collectButton->SetInteractable(true);
        ASSERT_TRUE(scene.Tap("CollectButton"));
        EXPECT_EQ(Train()._stopInputs, c.lockedAfterRequest);
        // An empty std::function tests false, and calling it would throw.
        if (c.outcome)
        {
            c.outcome(*scene.mediation);
        }
        // No frame is stepped after the client's events, so the lock has to be released while they
        // are being handled.
        EXPECT_FALSE(Train()._stopInputs);
        scene.World().Step(2);
        // A paid offer leaves the interface; after a failed or abandoned video it stays and can be
        // tapped again.
        EXPECT_EQ(scene.InterfaceOffer() == nullptr, c.paid);
        // Unpaid, there must be neither a bonus in force nor a watched event. Paid, one of the two
        // is enough to satisfy the comparison.
        EXPECT_EQ(Velmora::GameManager::Instance()->ActiveBonuses().empty() && !Queued("Rewarded_Ad_Watched"), !c.paid);
        (void)offer;
    }
}

TEST(LevelAds, ARewardForAnOfferThatIsGoneDoesNothing)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    scene.mediation->rewardedAvailable = true;
    // The returned reference is dropped on purpose: the reload below destroys the offer, and the
    // reference would dangle.
    OpenWorldOffer(scene);
    ASSERT_TRUE(scene.Tap("CollectButton"));
    // Proves that a video was really requested; otherwise the late reward below would have nothing
    // to belong to.
    ASSERT_EQ(scene.mediation->rewardedShows.size(), 1u);
    // The level reloads while the video shows: offer, popup and panel go with the old scene.
    scene.World().LoadAndStep(2);
    scene.World().Step(5);
    scene.mediation->OnRewardedVideoRewarded.Raise(services::RewardedPlacement{});
    scene.mediation->OnRewardedVideoClosed.Raise();
    scene.World().Step(2);
    EXPECT_FALSE(Queued("Rewarded_Ad_Watched"));
    EXPECT_TRUE(Velmora::GameManager::Instance()->ActiveBonuses().empty());
}

TEST(LevelAds, ThePopupIsLockedWhileItOpensAndASecondShowingReplacesTheFirst)
{
    LevelAdsScene scene;
    scene.Load();
    // Each callback appends its own mark, so this string shows which callbacks ran, in what order
    // and how often. They hold it by reference.
    std::string ran;
    Popup().Show(
        "First", "one", [&ran] { ran += "collect1;"; }, [&ran] { ran += "cancel1;"; }, "Cancel");
    // A frame of 0.05 s leaves the popup well inside its opening time.
    scene.World().Step(1, 0.05f);
    // Taps during the 0.25 s opening do nothing.
    EXPECT_TRUE(scene.Tap("CancelButton"));
    EXPECT_EQ(ran, "");
    // A null collect action hides the collect button, which leaves a popup with a single way out.
    Popup().Show(
        "Second", "two", nullptr, [&ran] { ran += "cancel2;"; }, "Close");
    scene.FinishPopupAnimation();
    EXPECT_EQ(Popup()._titleText->text, "Second");
    EXPECT_EQ(Popup()._descriptionText->text, "two");
    EXPECT_EQ(Popup()._cancelButtonText->text, "Close");
    EXPECT_FALSE(Popup()._collectButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene.Tap("CancelButton"));
    // Only the second showing's cancel ran. The first showing's callbacks were dropped, not
    // called, when it was replaced.
    EXPECT_EQ(ran, "cancel2;");
    // Closing: locked at once, hidden after its 0.25 s.
    scene.Tap("CancelButton");
    scene.FinishPopupAnimation();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(ran, "cancel2;");
}

TEST(LevelAds, TheCollectButtonIsJudgedOncePerShowing)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    // No video is ready at this moment, and the button's state is settled by this call.
    Popup().Show(
        "Offer", "text", [] {}, [] {}, "Cancel");
    scene.FinishPopupAnimation();
    EXPECT_FALSE(Popup()._collectButton->Interactable());
    scene.mediation->rewardedAvailable = true;
    scene.mediation->OnRewardedVideoAvailable.Raise();
    // A video that becomes ready while the popup is open does not enable the button, even after
    // several frames.
    scene.World().Step(5);
    EXPECT_FALSE(Popup()._collectButton->Interactable());
    Popup().Show(
        "Offer", "text", [] {}, [] {}, "Cancel");
    // The new showing asks again, finds the video and enables the button at once, with no frame
    // needed.
    EXPECT_TRUE(Popup()._collectButton->Interactable());
}

TEST(LevelAds, ASecondBonusOfAKindInForceExtendsItsEntryAndTheInfoPopupExplainsIt)
{
    LevelAdsScene scene;
    scene.Load();
    // Activating directly skips the offer, the popup and the video. Entries appear in the order of
    // activation, which the indexes below rely on.
    Velmora::AdBonus::Create(AdBonusType::SpeedBoost)->OnActivated();
    Velmora::AdBonus::Create(AdBonusType::StrengthBoost)->OnActivated();
    scene.World().Step();
    ASSERT_EQ(Panel(scene).Entries().size(), 2u);
    Velmora::AdBonusStatusUI* speed = Panel(scene).Entries()[0].Get();
    Velmora::AdBonusStatusUI* strength = Panel(scene).Entries()[1].Get();
    ASSERT_TRUE(speed->IsBonus(AdBonusType::SpeedBoost));
    ASSERT_TRUE(strength->IsBonus(AdBonusType::StrengthBoost));

    // The speed boost lasts 120 s, so 90 s leave it about 30 s, while the strength boost has run
    // out.
    scene.World().StepSeconds(90.0f, 0.25f);
    Velmora::AdBonus::Create(AdBonusType::SpeedBoost)->OnActivated();
    scene.World().Step(1, 0.001f);
    ASSERT_EQ(Panel(scene).Entries().size(), 1u) << "the strength bonus ended after its 60 s";
    // The same object must still be there: extending keeps the entry instead of replacing it.
    EXPECT_EQ(Panel(scene).Entries()[0].Get(), speed);
    EXPECT_EQ(scene.World()->FindObjectsByType<Velmora::AdBonusStatusUI>().size(), 1u);
    // The second boost adds 120 s to the 30 s left, giving 150 s, and the total becomes 240 s, so
    // the bar stands at 0.625. The frames already stepped put the time slightly below 150 s, which
    // is why the label reads 02:29 and not 02:30.
    EXPECT_NEAR(speed->_timerBar->FillAmount(), 150.0f / 240.0f, 0.01f);
    EXPECT_EQ(speed->_timerText->text, "02:29");

    ASSERT_TRUE(scene.Tap("AdBonusStatusUI"));
    scene.FinishPopupAnimation();
    EXPECT_EQ(Popup()._titleText->text, "Speed Boost");
    // The text gives the extended total of 240 s, not the 120 s of a single boost.
    EXPECT_EQ(Popup()._descriptionText->text, "Train speed increased by 100% for 4 min.");
    EXPECT_FALSE(Popup()._collectButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Popup()._cancelButtonText->text, "Close");
    ASSERT_TRUE(scene.Tap("CancelButton"));
    scene.FinishPopupAnimation();
    EXPECT_FALSE(PopupShown());
}

TEST(LevelAds, TheSettingsPopupHidesTheBannerWhileItIsOpen)
{
    LevelAdsScene scene;
    scene.Load();
    scene.StartAds();
    // The fake banner exists only once adverts have started, so StartAds has to come first.
    testing_support::FakeBannerAd& banner = *scene.mediation->banner;
    Velmora::BottomPanel& bottom = *Velmora::UIManager::Instance()->BottomPanel();
    // The area in the bottom panel opens when the banner reports that it has loaded.
    banner.OnAdLoaded.Raise();
    EXPECT_TRUE(bottom._bannerAdArea->GetGameObject().ActiveSelf());

    // The top panel's settings button opens the dialog; its close button closes it.
    ASSERT_TRUE(scene.Tap("SettingsButton"));
    // The banner and its area go together, and already before the dialog's opening animation is
    // finished.
    EXPECT_TRUE(banner.hidden);
    EXPECT_FALSE(bottom._bannerAdArea->GetGameObject().ActiveSelf());
    scene.FinishPopupAnimation();
    ASSERT_TRUE(scene.Tap("CloseButton"));
    scene.FinishPopupAnimation();
    EXPECT_FALSE(banner.hidden);
    EXPECT_TRUE(bottom._bannerAdArea->GetGameObject().ActiveSelf());
}
} // namespace
