/*
 * Checks how a transform's world and local placement relate when its parent changes or moves. Each
 * test starts from Placed, two unparented objects with known world values, then links them and
 * compares world, local and hierarchy answers. The expected numbers are worked out from the
 * holder's position, yaw and scale.
 */
#include "engine/scene/Transform.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::TestWorld;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A holder at (4, 1, 0), turned 90 degrees about y and scaled by (2, 2, 2), and a free object placed in the world.
struct Placed
{
    // Both references point into objects the world made, so the world must outlive this struct.
    engine::Transform& holder;
    engine::Transform& item;

    explicit Placed(engine::World& world)
        : holder(world.CreateGameObject("Holder")->GetTransform()), item(world.CreateGameObject("Item")->GetTransform())
    {
        holder.SetPosition({4.0f, 1.0f, 0.0f});
        holder.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        holder.SetLocalScale({2.0f, 2.0f, 2.0f});
        item.SetPosition({4.0f, 1.0f, 6.0f});
        item.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        item.SetLocalScale({3.0f, 3.0f, 3.0f});
    }
};

TEST(Transform, ParentingKeepsTheWorldPlacementByDefault)
{
    TestWorld world;
    Placed p(world.World());
    p.item.SetParent(&p.holder);
    ExpectNear(p.item.Position(), {4.0f, 1.0f, 6.0f});
    ExpectNear(p.item.Forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(p.item.LossyScale(), {3.0f, 3.0f, 3.0f});
    // local scale = world scale divided by the holder's world scale
    ExpectNear(p.item.LocalScale(), {1.5f, 1.5f, 1.5f});
    // The item is 6 units from the holder along world +z. The holder's yaw turns its own +x to
    // world -z, so that is -6 on local x, and the holder's scale of 2 halves it to -3.
    ExpectNear(p.item.LocalPosition(), {-3.0f, 0.0f, 0.0f});
    ExpectNear(p.item.LocalEulerAngles(), {0.0f, 0.0f, 0.0f});

    p.item.SetParent(nullptr);
    ExpectNear(p.item.Position(), {4.0f, 1.0f, 6.0f});
    ExpectNear(p.item.LocalScale(), {3.0f, 3.0f, 3.0f});
}

TEST(Transform, ParentingCanKeepTheLocalPlacement)
{
    TestWorld world;
    Placed p(world.World());
    p.item.SetLocalPosition({0.0f, 0.0f, 1.0f});
    p.item.SetParent(&p.holder, false);
    ExpectNear(p.item.LocalPosition(), {0.0f, 0.0f, 1.0f});
    // one unit along the holder's forward (+x), times its scale
    ExpectNear(p.item.Position(), {6.0f, 1.0f, 0.0f});
    // The local scale of 3 is kept here, so the world scale becomes 3 times 2.
    ExpectNear(p.item.LossyScale(), {6.0f, 6.0f, 6.0f});
}

TEST(Transform, MovingTheParentMovesTheChildren)
{
    TestWorld world;
    Placed p(world.World());
    p.item.SetParent(&p.holder);
    const std::uint64_t before = p.item.ChangeStamp();
    p.holder.SetPosition({0.0f, 0.0f, 0.0f});
    ExpectNear(p.item.Position(), {0.0f, 0.0f, 6.0f});
    // Only the holder was moved, yet the child's stamp must rise because its world placement
    // changed.
    EXPECT_GT(p.item.ChangeStamp(), before);
    ExpectNear(p.holder.InverseTransformPoint(p.holder.TransformPoint({1.0f, 2.0f, 3.0f})), {1.0f, 2.0f, 3.0f});
}

TEST(Transform, ParentingUnderItsOwnChildIsRefused)
{
    TestWorld world;
    Placed p(world.World());
    p.item.SetParent(&p.holder);
    // This would close a loop in the hierarchy, so the call must leave both parent links as they
    // were.
    p.holder.SetParent(&p.item);
    EXPECT_EQ(p.holder.Parent(), nullptr);
    EXPECT_EQ(p.item.Parent(), &p.holder);
    EXPECT_EQ(p.item.Root(), &p.holder);
    EXPECT_TRUE(p.item.IsChildOf(p.holder));
}

TEST(Transform, ParentingUnderAnInactiveObjectDisablesAndBack)
{
    TestWorld world;
    Placed p(world.World());
    p.holder.GetGameObject().SetActive(false);
    p.item.SetParent(&p.holder);
    EXPECT_FALSE(p.item.GetGameObject().ActiveInHierarchy());
    p.item.SetParent(nullptr);
    // The item's own active flag was not cleared; it was inactive only through its parent.
    EXPECT_TRUE(p.item.GetGameObject().ActiveInHierarchy());
}
} // namespace
