// The --prototype run's key: Space sets the rail-grid train moving and stops it again.

#include "app/PrototypeDriveKey.h"
#include "content/PrototypeScene.h"
#include "content/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/prototype/Train.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using engine::KeyCode;
using engine::Vector3;

TEST(PrototypeDriveKey, SpaceStartsTheTrainAndStopsItAgain)
{
    testing_support::TestWorld world;
    content::RegisterScenes(world.World());
    world.LoadAndStep(content::PrototypeScene::BuildIndex);
    app::PrototypeDriveKey::Attach(world.World());
    testing_support::ScriptedInput input(world);
    const Velmora::Train* train = world->FindFirstObjectByType<Velmora::Train>();
    ASSERT_NE(train, nullptr);
    ASSERT_NE(train->GetGameObject().GetComponent<app::PrototypeDriveKey>(), nullptr);
    EXPECT_TRUE(world.Log().Contains("Rail-grid prototype: press Space to start and stop the train."));

    // Other keys do nothing; the train waits on its start node.
    const Vector3 start = train->GetTransform().Position();
    input.PressKey(KeyCode::Return);
    world.Step(30);
    EXPECT_EQ(train->GetTransform().Position(), start);

    input.PressKey(KeyCode::Space);
    world.Step(30);
    const Vector3 moved = train->GetTransform().Position();
    EXPECT_GT((moved - start).Magnitude(), 1.0f);

    // A second press stops it where it is; a third sets it off again.
    input.PressKey(KeyCode::Space);
    world.Step(1);
    const Vector3 stopped = train->GetTransform().Position();
    world.Step(30);
    EXPECT_EQ(train->GetTransform().Position(), stopped);
    input.PressKey(KeyCode::Space);
    world.Step(30);
    EXPECT_GT((train->GetTransform().Position() - stopped).Magnitude(), 1.0f);
}

TEST(PrototypeDriveKey, AWorldWithoutThePrototypeTrainGetsNoKey)
{
    testing_support::TestWorld world;
    app::PrototypeDriveKey::Attach(world.World());
    EXPECT_EQ(world->FindFirstObjectByType<app::PrototypeDriveKey>(), nullptr);
    EXPECT_EQ(world.Log().Lines().size(), 0u);
}
} // namespace
