#include "engine/scene/GameObject.h"
#include "game/analytics/AnalyticsEventSender.h"
#include "game/economy/GameManager.h"
#include "game/foundation/GameConstants.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;
using Velmora::AnalyticsEventSender;
using Velmora::GameManager;

TEST(GameManager, WakingEmptiesTheAnalyticsQueue)
{
    TestWorld world;
    // Analytics is not initialised in a bare world, so events wait in the queue.
    AnalyticsEventSender::SendEvent("Tutorial_Start");
    ASSERT_EQ(AnalyticsEventSender::EventQueue().size(), 1u);
    world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_TRUE(AnalyticsEventSender::EventQueue().empty());
}

TEST(GameManager, TheTrainRunsAtTheBaseSpeedWithoutASave)
{
    TestWorld world;
    auto* game = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    EXPECT_FLOAT_EQ(game->GetTrainSpeed(), Velmora::GameConstants::BaseTrainSpeed);
    EXPECT_FALSE(game->IsSceneChangeStarted());
    world.Step(1);
    EXPECT_EQ(world->TargetFrameRate(), 120);
}
} // namespace
