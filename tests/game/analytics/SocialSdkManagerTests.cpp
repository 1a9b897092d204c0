/*
 * Exercises SocialSdkManager against a fake social client, counting how often it initialises the
 * client and how often it reports an activation. Waking either starts an initialisation, whose
 * completion reports the activation, or reports at once if the client is already initialised.
 * After that, each return to the foreground reports one more. The tests finish an initialisation
 * themselves with CompleteInit, which leaves room to pause and resume while it is pending.
 */
#include "engine/scene/GameObject.h"
#include "game/analytics/SocialSdkManager.h"
#include "tests/support/FakeServiceClients.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::FakeSocialClient;
using testing_support::TestWorld;
using Velmora::SocialSdkManager;

// A world with the fake social client installed but no manager yet, so a test can change the
// client's state before calling Wake.
struct SocialRun
{
    SocialRun() { social = testing_support::InstallFakeSocial(); }

    SocialSdkManager* Wake()
    {
        SocialSdkManager* manager = world->CreateGameObject("SocialSdkManager")->AddComponent<SocialSdkManager>();
        // Runs one frame so that the manager has woken before the test looks at it.
        world.Step();
        return manager;
    }
    void PauseAndResume()
    {
        world->SetApplicationPaused(true);
        world.Step();
        world->SetApplicationPaused(false);
        world.Step();
    }

    TestWorld world;
    FakeSocialClient* social = nullptr;
};

TEST(SocialSdkManager, WakingStartsTheInitialisationAndItsCompletionReportsTheActivation)
{
    SocialRun run;
    SocialSdkManager* manager = run.Wake();
    EXPECT_EQ(SocialSdkManager::Instance(), manager);
    // The manager's object has to outlive scene changes, which the second-manager test depends on.
    EXPECT_TRUE(manager->GetGameObject().IsPersistent());
    EXPECT_EQ(run.social->initCount, 1);
    EXPECT_FALSE(run.social->lastInitHadHideCallback);
    EXPECT_TRUE(run.social->lastAuthResponse.empty());
    EXPECT_EQ(run.social->activations, 0);
    EXPECT_FALSE(manager->IsInitialized());

    // A resume while the first initialisation is pending does nothing; its completion reports once.
    run.PauseAndResume();
    EXPECT_EQ(run.social->initCount, 1);
    EXPECT_EQ(run.social->activations, 0);
    run.social->CompleteInit();
    EXPECT_EQ(run.social->activations, 1);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST(SocialSdkManager, EveryReturnToTheForegroundReportsOneActivation)
{
    SocialRun run;
    run.Wake();
    run.social->CompleteInit();
    // The completed initialisation accounts for the first activation. Cycle 1 thus pauses at 1 and
    // resumes to 2, and cycle 3 ends at 4. No frame is stepped: the report is made within the
    // resume call.
    for (int cycle = 1; cycle <= 3; ++cycle)
    {
        run.world->SetApplicationPaused(true);
        EXPECT_EQ(run.social->activations, cycle) << cycle;
        run.world->SetApplicationPaused(false);
        EXPECT_EQ(run.social->activations, cycle + 1) << cycle;
    }
    EXPECT_EQ(run.social->initCount, 1);
}

TEST(SocialSdkManager, AClientThatLostItsInitialisationIsInitialisedAgainOnResume)
{
    SocialRun run;
    SocialSdkManager* manager = run.Wake();
    run.social->CompleteInit();
    // The resume finds the client uninitialised and starts a second initialisation; the activation
    // count stays at 1 until that one completes.
    run.social->initialized = false;
    run.PauseAndResume();
    EXPECT_EQ(run.social->initCount, 2);
    EXPECT_EQ(run.social->activations, 1);
    run.social->CompleteInit();
    EXPECT_EQ(run.social->activations, 2);
    EXPECT_TRUE(manager->IsInitialized());
}

TEST(SocialSdkManager, AClientInitialisedAtWakeReportsAtOnceAndLaterResumesWithoutItDoNothing)
{
    SocialRun run;
    run.social->initialized = true;
    SocialSdkManager* manager = run.Wake();
    EXPECT_EQ(run.social->initCount, 0);
    EXPECT_EQ(run.social->activations, 1);
    EXPECT_TRUE(manager->IsInitialized());

    // Unlike the previous test, this manager never started an initialisation itself, so losing the
    // client's state leads to neither a new one nor a report.
    run.social->initialized = false;
    run.PauseAndResume();
    EXPECT_EQ(run.social->initCount, 0);
    EXPECT_EQ(run.social->activations, 1);
}

TEST(SocialSdkManager, ASecondManagerRemovesItselfWithoutTouchingTheClient)
{
    SocialRun run;
    run.world->RegisterScene(0, "First", [](engine::World& world) {
        world.CreateGameObject("SocialSdkManager")->AddComponent<SocialSdkManager>();
    });
    run.world->RegisterScene(1, "Second", [](engine::World& world) {
        world.CreateGameObject("SocialSdkManager")->AddComponent<SocialSdkManager>();
    });
    run.world.LoadAndStep(0);
    SocialSdkManager* first = SocialSdkManager::Instance();
    run.social->CompleteInit();
    run.world.LoadAndStep(1);
    // The first manager persists into the second scene, where another one wakes; this extra frame
    // lets the duplicate's removal finish before managers are counted.
    run.world.Step();
    EXPECT_EQ(SocialSdkManager::Instance(), first);
    EXPECT_EQ(run.world->FindObjectsByType<SocialSdkManager>().size(), 1u);
    EXPECT_EQ(run.social->initCount, 1);
    EXPECT_EQ(run.social->activations, 1);
    // One resume must add exactly one activation. A duplicate that was still listening would raise
    // the count to 3.
    run.world->SetApplicationPaused(false);
    EXPECT_EQ(run.social->activations, 2);
}

TEST(SocialSdkManager, WithoutASocialClientItStaysQuiet)
{
    TestWorld world;
    SocialSdkManager* manager = world->CreateGameObject("SocialSdkManager")->AddComponent<SocialSdkManager>();
    // A resume is sent as well, so both paths that would use the client are run without one.
    world->SetApplicationPaused(false);
    world.Step();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_TRUE(world.Log().Lines().empty());
}
} // namespace
