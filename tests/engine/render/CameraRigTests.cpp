/*
 * Tests how a CameraRig places its camera to frame a TargetGroup. A shared builder sets up a
 * portrait screen, a group with one member, and a camera with the rig on the same object; stepping
 * the world then lets the rig move the camera. The tests cover the framing distance, its lower
 * limit, an emptied group and damped motion.
 */
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using engine::Camera;
using engine::CameraRig;
using engine::TargetGroup;
using engine::Vector3;
using testing_support::TestWorld;

// Holds plain pointers to objects created in the TestWorld, so that world must outlive it.
struct Scene
{
    TargetGroup* group = nullptr;
    engine::Transform* member = nullptr;
    Camera* camera = nullptr;
    CameraRig* rig = nullptr;
};

Scene MakeScene(TestWorld& world)
{
    Scene s;
    world->SetScreenSize(1080, 1920);
    s.group = world->CreateGameObject("Group")->AddComponent<TargetGroup>();
    s.member = &world->CreateGameObject("Locomotive")->GetTransform();
    s.member->SetPosition({10, 0, 5});
    s.group->AddMember(s.member, 2.0f, 3.0f);
    auto* cameraObject = world->CreateGameObject("Camera");
    s.camera = cameraObject->AddComponent<Camera>();
    s.rig = cameraObject->AddComponent<CameraRig>();
    s.rig->SetTargetGroup(s.group);
    // Low enough that the limit does not override the fitting distance in the framing test.
    s.rig->minDistance = 1.0f;
    return s;
}

TEST(CameraRig, FramesTheGroupFromTheFixedAngleAfterTheFrame)
{
    TestWorld world;
    const Scene s = MakeScene(world);
    world.Step();

    const engine::Transform& t = s.camera->GetTransform();
    const Vector3 forward = t.Forward();
    const Vector3 expectedForward = engine::Quaternion::Euler(s.rig->angles) * Vector3::Forward();
    EXPECT_NEAR(Vector3::Dot(forward, expectedForward), 1.0f, 1e-5f);
    // The group's centre sits in the middle of the screen.
    const Vector3 screen = s.camera->WorldToScreenPoint(s.member->Position());
    EXPECT_NEAR(screen.x, 540.0f, 0.5f);
    EXPECT_NEAR(screen.y, 960.0f, 0.5f);
    // Portrait: the horizontal half-angle is the narrower one; the padded sphere just fits it.
    const float halfVertical = 30.0f * 0.017453292f;
    const float halfHorizontal = std::atan(std::tan(halfVertical) * 1080.0f / 1920.0f);
    // A sphere touches the sides of a cone when its centre is radius / sin(half-angle) from the
    // tip. Here the horizontal half-angle is about 18 degrees, so a radius of 3 alone would need
    // about 9.7 units, before padding. The centre lies on the view axis, so screen depth equals
    // distance.
    EXPECT_NEAR(screen.z, (3.0f + s.rig->padding) / std::sin(halfHorizontal), 1e-3f);

    // The rig follows the group when it moves.
    s.member->SetPosition({0, 0, 0});
    world.Step();
    EXPECT_NEAR(s.camera->WorldToScreenPoint({0, 0, 0}).x, 540.0f, 0.5f);
}

TEST(CameraRig, DistanceIsClampedAndAnEmptyGroupLeavesTheCameraAlone)
{
    TestWorld world;
    const Scene s = MakeScene(world);
    s.rig->minDistance = 30.0f;
    world.Step();
    EXPECT_NEAR(Vector3::Distance(s.camera->GetTransform().Position(), s.member->Position()), 30.0f, 1e-3f);

    s.group->RemoveMember(s.member);
    const Vector3 before = s.camera->GetTransform().Position();
    // The removed member still moves, so a rig that kept following it would change the camera
    // position.
    s.member->SetPosition({50, 0, 0});
    world.Step();
    EXPECT_EQ(s.camera->GetTransform().Position(), before);
}

TEST(CameraRig, DampingApproachesWithoutOvershoot)
{
    TestWorld world;
    const Scene s = MakeScene(world);
    // Puts the camera in place before damping is set, so the measured approach starts from a
    // settled position.
    s.rig->Snap();
    const Vector3 start = s.camera->GetTransform().Position();
    s.rig->damping = 0.5f;
    s.member->SetPosition({20, 0, 5});
    // Read after the member has moved; nothing moves it again, so the goal stays fixed throughout
    // the loop.
    const Vector3 goal = s.rig->DesiredPosition();
    float previous = Vector3::Distance(start, goal);
    for (int i = 0; i < 30; ++i)
    {
        world.Step(1, 0.1f);
        const float now = Vector3::Distance(s.camera->GetTransform().Position(), goal);
        // The distance must shrink on every step, so a camera that swings past the goal and drifts
        // outward fails.
        EXPECT_LT(now, previous);
        previous = now;
    }
    EXPECT_LT(previous, 0.05f);
}
} // namespace
