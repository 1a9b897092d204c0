#include "engine/scene/GameObject.h"
#include "game/train/WagonManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using testing_support::TestWorld;
using Velmora::WagonManager;

// A locomotive heading +z, a chain manager and wagons made on demand; frames of 0.1 s unless told.
struct Chain
{
    TestWorld world;
    engine::Ref<engine::GameObject> locomotive;
    engine::Ref<WagonManager> manager;

    Chain()
    {
        locomotive = world->CreateGameObject("Locomotive");
        manager = world->CreateGameObject("Wagons")->AddComponent<WagonManager>();
        manager->_locomotive = &locomotive->GetTransform();
    }

    engine::Transform& AddWagon()
    {
        engine::GameObject* wagon = world->CreateGameObject("Wagon");
        manager->AddWagon(&wagon->GetTransform());
        return wagon->GetTransform();
    }

    void MoveLocomotive(engine::Vector3 to)
    {
        locomotive->GetTransform().SetPosition(to);
        world.Step(1, 0.1f);
    }
};

TEST(WagonManager, NewWagonsGoOneSpacingBehindTheLastMember)
{
    Chain chain;
    chain.locomotive->GetTransform().SetPositionAndRotation({0, 0, 10}, engine::Quaternion::Euler(0, 90, 0));
    engine::Transform& first = chain.AddWagon();
    engine::Transform& second = chain.AddWagon();
    EXPECT_NEAR(first.Position().x, -1.5f, 1e-5f);
    EXPECT_NEAR(second.Position().x, -3.0f, 1e-5f);
    EXPECT_EQ(chain.manager->GetLastWagon(), &second);
    chain.manager->RemoveWagon(&second);
    EXPECT_EQ(chain.manager->GetLastWagon(), &first);
    chain.manager->RemoveWagon(&first);
    EXPECT_EQ(chain.manager->GetLastWagon(), &chain.locomotive->GetTransform());
}

TEST(WagonManager, TheInitialPathIsStraightBehindTheLocomotive)
{
    Chain chain;
    chain.locomotive->GetTransform().SetPosition({0, 0, 6});
    chain.manager->InitializePath(4);
    const auto& path = chain.manager->LocomotivePath();
    ASSERT_EQ(path.size(), 5u);
    EXPECT_FLOAT_EQ(path.front().Position.z, 0.0f);
    EXPECT_FLOAT_EQ(path.back().Position.z, 6.0f);
    EXPECT_FLOAT_EQ(chain.manager->TotalPathLength(), 6.0f);
    chain.manager->InitializePath(-1);
    EXPECT_TRUE(chain.manager->LocomotivePath().empty());
}

TEST(WagonManager, WagonsSettleOnThePathAtTheirDistances)
{
    Chain chain;
    // As in a level: the first recording of the scene has seen the locomotive before the path is laid.
    chain.MoveLocomotive({0, 0, 6});
    chain.manager->InitializePath(4);
    std::vector<engine::Transform*> wagons;
    for (int i = 0; i < 3; ++i)
    {
        wagons.push_back(&chain.AddWagon());
        wagons.back()->SetPosition({5, 0, 0}); // far off: they glide onto the path
    }
    // A standing locomotive records nothing; the wagons close on their places at the smoothing rate.
    chain.world.Step(60, 0.1f);
    EXPECT_EQ(chain.manager->LocomotivePath().size(), 5u);
    for (int i = 0; i < 3; ++i)
    {
        // Each sum of segments lands exactly on a node: t = 0 puts the wagon on the older node.
        EXPECT_NEAR(wagons[static_cast<std::size_t>(i)]->Position().z, 6.0f - 1.5f * float(i + 1), 1e-4f);
        EXPECT_NEAR(wagons[static_cast<std::size_t>(i)]->Position().x, 0.0f, 1e-4f);
    }
    // Removing the middle wagon brings the last one a spacing forward.
    chain.manager->RemoveWagon(wagons[1]);
    chain.world.Step(60, 0.1f);
    EXPECT_NEAR(wagons[2]->Position().z, 3.0f, 1e-4f);
}

TEST(WagonManager, ASingleNodeDrawsEveryWagonToIt)
{
    Chain chain;
    chain.locomotive->GetTransform().SetPosition({2, 0, 2});
    engine::Transform& wagon = chain.AddWagon();
    chain.world.Step(80, 0.1f);
    ASSERT_EQ(chain.manager->LocomotivePath().size(), 1u);
    EXPECT_NEAR(engine::Vector3::Distance(wagon.Position(), {2, 0, 2}), 0.0f, 1e-4f);
}

TEST(WagonManager, RecordingKeepsJustEnoughPathForTheChain)
{
    Chain chain;
    chain.AddWagon();
    chain.AddWagon();
    for (int step = 1; step <= 100; ++step)
    {
        chain.MoveLocomotive({0, 0, 0.25f * float(step)});
    }
    // Two wagons: at most 1.5 x 3 + 2 = 6.5 units, and never much less than that once driven.
    EXPECT_LE(chain.manager->TotalPathLength(), chain.manager->MaxPathLength());
    EXPECT_GT(chain.manager->TotalPathLength(), chain.manager->MaxPathLength() - 0.25f - 1e-4f);
    // Small moves (0.1 or less since the last node) record nothing.
    const std::size_t nodes = chain.manager->LocomotivePath().size();
    chain.MoveLocomotive({0, 0, 25.05f});
    EXPECT_EQ(chain.manager->LocomotivePath().size(), nodes);
}

TEST(WagonManager, AReservedPathKeepsItsLengthWhileTheChainFills)
{
    Chain chain;
    chain.MoveLocomotive({0, 0, 0});
    chain.manager->InitializePath(6);
    chain.AddWagon();
    chain.AddWagon();
    // The locomotive moves on while only two of six wagons are there: the laid path is not cut short.
    for (int step = 1; step <= 4; ++step)
    {
        chain.MoveLocomotive({0, 0, 0.5f * float(step)});
    }
    EXPECT_GE(chain.manager->TotalPathLength(), 1.5f * 6.0f);
    for (int i = 0; i < 4; ++i)
    {
        chain.AddWagon();
    }
    chain.world.Step(80, 0.1f);
    // The sixth wagon finds its place 9 units back along the path.
    EXPECT_NEAR(chain.manager->GetLastWagon()->Position().z, 2.0f - 9.0f, 1e-3f);
}
} // namespace
