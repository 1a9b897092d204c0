#pragma once
// A headless run with fake analytics and remote-configuration clients and an AnalyticsInit on a scene object,
// for the analytics tests.

#include "engine/scene/GameObject.h"
#include "game/analytics/AnalyticsInit.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/TestWorld.h"

#include <memory>

namespace testing_support
{
struct AnalyticsTestRun
{
    explicit AnalyticsTestRun(TestWorldOptions options = {}) : world(std::move(options))
    {
        analytics = InstallFakeAnalytics(journal);
        remoteConfig = InstallFakeRemoteConfig(journal);
    }

    // Wakes an AnalyticsInit and runs its first frame (the check begins).
    void BeginStartUp()
    {
        world->CreateGameObject("AnalyticsInit")->AddComponent<Velmora::AnalyticsInit>();
        world.Step();
    }

    // The whole start-up with a successful check; the completion is handed over on the next frame.
    void StartAnalytics()
    {
        BeginStartUp();
        analytics->check.TrySetResult(services::DependencyStatus::Available);
        world.Step();
    }

    TestWorld world;
    std::shared_ptr<CallJournal> journal = std::make_shared<CallJournal>();
    FakeAnalyticsClient* analytics = nullptr;
    FakeRemoteConfigClient* remoteConfig = nullptr;
};
} // namespace testing_support
