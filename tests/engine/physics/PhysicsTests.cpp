/*
 * Checks Physics::Raycast against boxes and a sphere in a TestWorld. The fixture lays out ground
 * cells with triggers above them and one far platform; the tests cast rays at this layout and
 * compare the object hit, the distance and the point. They cover trigger filtering, length limits,
 * colliders that move or are disabled, ties, a zero direction and rays built by the main camera.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using testing_support::TestWorld;

// The size is the full extent around the position: a box at height 0 with a size of 0.2 has its
// top at 0.1.
GameObject* AddBox(engine::World& world, const std::string& name, Vector3 position, Vector3 size, bool trigger)
{
    GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return object;
}

// A miss leaves the collider null and gives empty text, so hits and misses can be compared in the
// same way.
std::string NameOf(const RaycastHit& hit)
{
    return hit.collider != nullptr ? hit.collider->GetGameObject().Name() : "";
}

// A strip of ground cells with a trigger above each and a far platform, as under a train on its rails.
class RaycastTest : public ::testing::Test
{
  protected:
    // Each cell's top is at 0.1. The rail trigger above it is centred at 0.55 and 0.9 high, so it
    // spans 0.1 to 1.0. The top of Deep is at -4999.5.
    void SetUp() override
    {
        for (int x = 0; x < 5; ++x)
        {
            const auto fx = static_cast<float>(x);
            AddBox(world.World(), "Cell" + std::to_string(x), {fx, 0, 0}, {1, 0.2f, 1}, false);
            AddBox(world.World(), "Rail" + std::to_string(x), {fx, 0.55f, 0}, {0.9f, 0.9f, 0.9f}, true);
        }
        AddBox(world.World(), "Deep", {10, -5000, 0}, {4, 1, 4}, false);
    }

    TestWorld world;
};

TEST_F(RaycastTest, DownwardRayFindsTheFirstSolidColliderBelow)
{
    struct DownCase
    {
        const char* label;
        Vector3 origin;
        bool includeTriggers;
        float maxDistance;
        const char* expected; // "" for no hit
        float distance;
    };
    // From height 1.55 the rail's top is 0.55 away and the cell's top 1.45. From height 3, Deep is
    // 3 + 4999.5 = 5002.5 away. The ray starting at 0.6 begins inside the rail, which is skipped
    // even with triggers included, and reaches the cell after 0.5.
    const DownCase cases[] = {
        {"through the rail trigger onto the cell", {2.1f, 1.55f, 0.2f}, false, Physics::Infinity, "Cell2", 1.45f},
        {"triggers included", {2.1f, 1.55f, 0.2f}, true, Physics::Infinity, "Rail2", 0.55f},
        {"unlimited length", {10, 3, 0}, false, Physics::Infinity, "Deep", 5002.5f},
        {"limited length", {10, 3, 0}, false, 100.0f, "", 0},
        {"from inside the trigger, which is not hit", {0, 0.6f, 0}, true, Physics::Infinity, "Cell0", 0.5f},
        {"beside everything", {-3, 1, 0}, true, Physics::Infinity, "", 0},
    };
    for (const DownCase& c : cases)
    {
        // A new hit for each case keeps the collider of an earlier case from passing as this one's
        // result.
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(c.origin, Vector3::Down(), hit, c.maxDistance, c.includeTriggers);
        EXPECT_EQ(NameOf(hit), c.expected) << c.label;
        EXPECT_EQ(hitSomething, std::string(c.expected) != "") << c.label;
        if (hitSomething)
        {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
            EXPECT_NEAR(hit.point.y, c.origin.y - c.distance, 1e-3f) << c.label;
            // Compared exactly, because a straight downward ray adds nothing to x.
            EXPECT_EQ(hit.point.x, c.origin.x) << c.label;
        }
    }
}

TEST_F(RaycastTest, SeesCollidersWhereTheyStandNowAndNotOnceTheyLeft)
{
    RaycastHit hit;
    // Rail3 lies in the way, but this call leaves triggers out by default and so reaches the cell.
    ASSERT_TRUE(Physics::Raycast({3, 2, 0}, Vector3::Down(), hit));
    GameObject& cell3 = hit.collider->GetGameObject();
    EXPECT_EQ(cell3.Name(), "Cell3");

    // Moved with no physics step in between: the ray sees the new place.
    cell3.GetTransform().SetPosition({3, 1, 0});
    ASSERT_TRUE(Physics::Raycast({3, 2, 0}, Vector3::Down(), hit));
    EXPECT_EQ(NameOf(hit), "Cell3");
    // The cell's top is now at 1.1, which is 0.9 below the origin at height 2.
    EXPECT_NEAR(hit.distance, 0.9f, 1e-4f);

    cell3.GetComponent<BoxCollider>()->SetEnabled(false);
    // A separate hit is needed, since the first one still holds Cell3.
    RaycastHit missed;
    EXPECT_FALSE(Physics::Raycast({3, 2, 0}, Vector3::Down(), missed));
    EXPECT_EQ(missed.collider, nullptr);
}

TEST_F(RaycastTest, EqualDistancesGoToTheOlderCollider)
{
    // Same place and size as Cell0 but created later, so both are hit at the same distance and
    // only age can decide.
    AddBox(world.World(), "Twin", {0, 0, 0}, {1, 0.2f, 1}, false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, Vector3::Down(), hit));
    EXPECT_EQ(NameOf(hit), "Cell0");
}

TEST_F(RaycastTest, ZeroDirectionHitsNothingWithAWarning)
{
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::Zero(), hit));
    EXPECT_EQ(world.Log().Count("Physics: ray cast with a zero direction hits nothing"), 1);
}

TEST_F(RaycastTest, TapThroughTheCameraFindsATriggerOnlyWhenAskedFor)
{
    GameObject* offer = world->CreateGameObject("Offer");
    offer->GetTransform().SetPosition({20, 0, 10});
    auto* sphere = offer->AddComponent<engine::SphereCollider>();
    sphere->radius = 1.0f;
    sphere->isTrigger = true;
    GameObject* eye = world->CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({20, 0, 0});
    eye->AddComponent<engine::Camera>();
    // Set before the rays are built, because 540, 960 is the centre only on a screen of 1080 by
    // 1920.
    world->SetScreenSize(1080, 1920);

    const engine::Ray centre = engine::Camera::Main()->ScreenPointToRay({540, 960, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre, hit, Physics::Infinity, true));
    EXPECT_EQ(NameOf(hit), "Offer");
    // The sphere's centre is 10 in front of the camera and its radius is 1, so its near side is 9
    // away.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    // The same ray with default arguments finds nothing, as the only object in its path is a
    // trigger.
    EXPECT_FALSE(Physics::Raycast(centre, hit));

    // A ray through a point near the screen's corner leaves at an angle and passes wide of the
    // sphere.
    const engine::Ray corner = engine::Camera::Main()->ScreenPointToRay({10, 10, 0});
    EXPECT_FALSE(Physics::Raycast(corner, hit, Physics::Infinity, true));
}
} // namespace
