/*
 * Checks how a TargetGroup sums up weighted members as one position and one radius. Members are
 * Transform pointers whose objects the world owns, so a member can die while still listed; the
 * group then has to ignore it, just like a member of weight 0.
 */
#include "engine/render/TargetGroup.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::TargetGroup;
using engine::Transform;
using engine::Vector3;
using testing_support::TestWorld;

Transform* At(engine::World& world, Vector3 position)
{
    auto* object = world.CreateGameObject("Member");
    object->GetTransform().SetPosition(position);
    return &object->GetTransform();
}

TEST(TargetGroup, PositionIsTheWeightedAverageAndRadiusScalesByRelativeWeight)
{
    TestWorld world;
    auto* group = world->CreateGameObject("Group")->AddComponent<TargetGroup>();
    group->AddMember(At(world.World(), {0, 0, 0}), 1.0f, 1.0f);
    group->AddMember(At(world.World(), {6, 0, 0}), 2.0f, 1.0f);

    // (0 * 1 + 6 * 2) / 3 = 4.
    EXPECT_NEAR(group->Position().x, 4.0f, 1e-5f);
    // Light member: 4 away with radius 1 × (1/2); heavy member: 2 away with radius 1.
    EXPECT_NEAR(group->Radius(), 4.5f, 1e-5f);
}

TEST(TargetGroup, MembersAreUniqueAndDeadOrWeightlessOnesDoNotCount)
{
    TestWorld world;
    auto* group = world->CreateGameObject("Group")->AddComponent<TargetGroup>();
    group->GetTransform().SetPosition({9, 9, 9});
    EXPECT_TRUE(group->IsEmpty());
    // With nothing to average, the group falls back to its own transform's position.
    EXPECT_EQ(group->Position(), (Vector3{9, 9, 9}));
    EXPECT_EQ(group->Radius(), 0.0f);

    Transform* locomotive = At(world.World(), {0, 0, 0});
    Transform* wagon = At(world.World(), {0, 0, 10});
    Transform* ghost = At(world.World(), {100, 0, 0});
    group->AddMember(locomotive, 1.0f, 1.0f);
    group->AddMember(wagon, 2.0f, 1.0f);
    group->AddMember(wagon, 2.0f, 1.0f);
    group->AddMember(ghost, 0.0f, 1.0f);
    // Adding the wagon twice leaves one entry, while the weightless ghost is still listed.
    EXPECT_EQ(group->Targets().size(), 3u);
    EXPECT_EQ(group->FindMember(wagon), 1);

    world->Destroy(&wagon->GetGameObject());
    world.Step();
    EXPECT_FALSE(group->IsEmpty());
    EXPECT_EQ(group->Position(), (Vector3{0, 0, 0}));
    // The locomotive's radius is scaled by 1/1; if the dead wagon still set the largest weight,
    // the result would be 0.5.
    EXPECT_NEAR(group->Radius(), 1.0f, 1e-6f) << "the survivor is now the heaviest";

    group->RemoveMember(locomotive);
    // The ghost was never removed, but a weight of 0 does not make the group non-empty.
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(group->FindMember(locomotive), -1);
}
} // namespace
