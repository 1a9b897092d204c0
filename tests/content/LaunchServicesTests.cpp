/*
 * Follows the start-up of analytics, remote configuration and the social client from the launch
 * scene. With fakes, the test completes each asynchronous stage by hand and checks that the next
 * one starts only then. With the local clients, the same chain runs unaided until the
 * configuration is ready and the social client is initialised. In both, the clients must be
 * installed before the scene loads, because its objects call them as they start.
 */
#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/analytics/AnalyticsInit.h"
#include "game/analytics/RemoteConfigManager.h"
#include "game/analytics/SocialSdkManager.h"
#include "services/ServiceClients.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using testing_support::TestWorld;
using Velmora::AnalyticsInit;
using Velmora::RemoteConfigManager;
using Velmora::SocialSdkManager;

TEST(LaunchServices, TheLaunchSceneStartsAnalyticsThenTheFetchThenTheAdvertNotification)
{
    TestWorld world;
    auto* analytics = testing_support::InstallFakeAnalytics();
    auto* remoteConfig = testing_support::InstallFakeRemoteConfig();
    auto* social = testing_support::InstallFakeSocial();
    int configInited = 0;
    engine::Subscription joined = RemoteConfigManager::OnRemoteConfigInited->Join([&configInited] { ++configInited; });
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);

    // The social client is initialised on waking; the analytics check begins on the first frame.
    ASSERT_NE(SocialSdkManager::Instance(), nullptr);
    EXPECT_TRUE(SocialSdkManager::Instance()->GetGameObject().IsPersistent());
    EXPECT_EQ(social->initCount, 1);
    EXPECT_EQ(analytics->checkCount, 1);
    social->CompleteInit();
    EXPECT_EQ(social->activations, 1);

    // Sent while the dependency check is still pending; the event must be kept and reach the
    // client once the check has succeeded.
    Velmora::AnalyticsEventSender::SendEvent("Probe");
    analytics->check.TrySetResult(services::DependencyStatus::Available);
    // The finished check is acted on during a frame, so a step is needed before its effects can be
    // seen.
    world.Step();
    EXPECT_TRUE(AnalyticsInit::IsInitialized());
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(remoteConfig->fetchCount, 1);
    // Starting the fetch is not enough: the configuration is announced only after the fetch has
    // completed.
    EXPECT_EQ(configInited, 0);

    remoteConfig->fetch.TrySetResult();
    // The status may be set after the result because the game reads it in the following step;
    // without Success in place by then, the fetch would not count as successful.
    remoteConfig->info.lastFetchStatus = services::LastFetchStatus::Success;
    world.Step();
    EXPECT_EQ(configInited, 1);

    world->SetApplicationPaused(true);
    world->SetApplicationPaused(false);
    // Coming back from the pause activates the client once more, on top of the activation after
    // its initialisation.
    EXPECT_EQ(social->activations, 2);
}

TEST(LaunchServices, TheLocalStandInsCarryTheWholeStartUp)
{
    TestWorld world;
    services::ServiceClients::InstallLocal(world.World());
    int configInited = 0;
    engine::Subscription joined = RemoteConfigManager::OnRemoteConfigInited->Join([&configInited] { ++configInited; });
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::LaunchScene::BuildIndex);

    // The wait is limited by real time, not by a number of frames, and the short sleep gives the
    // clients time to finish between steps. If they do not finish within five seconds, the loop
    // ends and the checks below fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline &&
           !(configInited > 0 && SocialSdkManager::Instance()->IsInitialized()))
    {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Exactly one: joining before the load catches the announcement, and further frames must not
    // repeat it.
    EXPECT_EQ(configInited, 1);
    EXPECT_TRUE(AnalyticsInit::IsInitialized());
    EXPECT_TRUE(SocialSdkManager::Instance()->IsInitialized());
    EXPECT_EQ(world.Log().Count("Fetch completed successfully!"), 1);
    EXPECT_EQ(world.Log().CountContaining("Remote data loaded and ready (last fetch time "), 1);
    EXPECT_EQ(RemoteConfigManager::GetFirstInterstitialAdsInterval(), 180.0f);
    EXPECT_EQ(RemoteConfigManager::GetInterstitialAdsInterval(), 120.0f);
    EXPECT_EQ(world.Log().CountAt(engine::LogLevel::Error), 0);

    Velmora::AnalyticsEventSender::SendEvent("Tutorial_Start");
    // The whole line is compared, so an event without parameters must still be written with an
    // empty object.
    EXPECT_EQ(world.Log().Count(R"([LocalAnalytics] {"event":"Tutorial_Start","parameters":{}})"), 1);
}
} // namespace
