#include "game/interface/ShipSwing.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using testing_support::TestWorld;

// The signed tilt about z in degrees, in (-180, 180].
float Tilt(const engine::Transform& transform)
{
    float z = transform.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST(ShipSwing, SwingsBetweenBothSidesAndSlowsAtTheEnds)
{
    TestWorld world;
    engine::GameObject* ship = world->CreateGameObject("Ship");
    ship->AddComponent<Velmora::ShipSwing>();
    const float step = 0.02f;
    world.Step(1, step); // first frame: tilted to -5 at once; the tween starts and takes its first step
    // tilts[i] is the tilt (i + 2) frames in.
    std::vector<float> tilts;
    for (int i = 0; i < 80; ++i) // 1.6 s: two full swings there and back
    {
        world.Step(1, step);
        tilts.push_back(Tilt(ship->GetTransform()));
        EXPECT_NEAR(ship->GetTransform().LocalEulerAngles().x, 0.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(ship->GetTransform().LocalEulerAngles().y + 360.0f, 360.0f), 0.0f, 1e-3f);
    }
    const auto [low, high] = std::minmax_element(tilts.begin(), tilts.end());
    EXPECT_NEAR(*high, 5.0f, 0.05f);
    EXPECT_NEAR(*low, -5.0f, 0.05f);
    // Out at 0.4 s, back at 0.8 s.
    EXPECT_NEAR(tilts[18], 5.0f, 1e-3f);
    EXPECT_NEAR(tilts[38], -5.0f, 1e-3f);
    // In-out sine: the tilt changes least next to an end and most through the middle.
    const float nearEnd = std::abs(tilts[18] - tilts[17]);
    const float middle = std::abs(tilts[9] - tilts[8]);
    EXPECT_LT(nearEnd, middle * 0.2f);
}

TEST(ShipSwing, FirstFrameTiltsToTheNegativeSide)
{
    TestWorld world;
    engine::GameObject* ship = world->CreateGameObject("Ship");
    auto* swing = ship->AddComponent<Velmora::ShipSwing>();
    swing->wobbleSizeDegrees = 12.0f;
    swing->duration = 1.0f;
    ship->GetTransform().SetLocalEulerAngles({30.0f, 40.0f, 0.0f});
    world.Step(1, 0.0f);
    EXPECT_NEAR(Tilt(ship->GetTransform()), -12.0f, 0.05f);
    EXPECT_NEAR(ship->GetTransform().LocalEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_TRUE(swing->Swing().IsPlaying());
}
} // namespace
