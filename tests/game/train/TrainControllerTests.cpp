#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/ScriptedInput.h"

#include <gtest/gtest.h>

namespace
{
using testing_support::GridTestScene;
using testing_support::MakeRingLevel;
using testing_support::ScriptedInput;
using Velmora::TrainController;

// A level 12 x 12 with its ring at 2, built and restored (input open 0.7 s after placement: a new game's one
// saved unit wagon).
struct DrivenScene
{
    GridTestScene scene{2};
    ScriptedInput input{scene.World()};

    DrivenScene() { scene.LoadRingLevel(12, 2, 50); }
};

TEST(TrainController, TheRestoreLaysThePathAndOpensInput)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    EXPECT_FALSE(TrainController::IsInitialized());
    // 0.1 s after placement the resource and gold wagons join the chain; the saved unit wagon follows 0.1 s later
    // and input opens 0.5 s after that.
    scene.World().Step(5);
    EXPECT_TRUE(scene.Wagons()->Wagons().empty());
    scene.World().Step(2);
    ASSERT_EQ(scene.Wagons()->Wagons().size(), 2u);
    EXPECT_EQ(scene.Wagons()->Wagons()[0].Get(), scene.ResourceWagon());
    EXPECT_FALSE(TrainController::IsInitialized());
    scene.World().Step(33);
    EXPECT_FALSE(TrainController::IsInitialized());
    scene.World().Step(3);
    EXPECT_TRUE(TrainController::IsInitialized());
}

TEST(TrainController, HoldingTheFirstFingerDrivesAndLiftingItBrakes)
{
    DrivenScene driven;
    TrainController* train = driven.scene.Train();
    driven.input.Press(0, {500, 500});
    driven.scene.World().Step(1);
    EXPECT_TRUE(train->IsMoving());
    // Another finger tapping while the first holds is not the first touch: the train drives on.
    driven.input.Press(1, {700, 700});
    driven.scene.World().Step(1);
    driven.input.Release(1);
    driven.scene.World().Step(1);
    EXPECT_TRUE(train->IsMoving());
    driven.scene.World().Step(60);
    EXPECT_GT(driven.scene.Movement()->CurrentSpeed(), 0.0f);
    driven.input.Release(0);
    driven.scene.World().Step(1);
    EXPECT_FALSE(train->IsMoving());
    // The movement brakes over a second before it stands.
    EXPECT_TRUE(driven.scene.Movement()->IsMoving());
    driven.scene.World().Step(70);
    EXPECT_FALSE(driven.scene.Movement()->IsMoving());
}

TEST(TrainController, ATouchOverTheInterfaceDoesNotStartTheTrain)
{
    DrivenScene driven;
    engine::GameObject* canvasObject = driven.scene.World()->CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    engine::GameObject* button = driven.scene.World()->CreateGameObject("Panel");
    button->GetTransform().SetParent(&canvasObject->GetTransform(), false);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, 300};
    button->AddComponent<engine::Image>();
    driven.scene.World().Step(1);

    driven.input.Press(0, {500, 100});
    driven.scene.World().Step(1);
    EXPECT_FALSE(driven.scene.Train()->IsMoving());
    driven.input.Release(0);
    driven.scene.World().Step(1);
    driven.input.Press(0, {500, 1200});
    driven.scene.World().Step(1);
    EXPECT_TRUE(driven.scene.Train()->IsMoving());
}

TEST(TrainController, AForcedStopBlocksInputAndBrakesOverTwoSeconds)
{
    DrivenScene driven;
    TrainController* train = driven.scene.Train();
    driven.input.Press(0, {500, 500});
    driven.scene.World().Step(90);
    train->ForceStopTrain();
    EXPECT_FALSE(TrainController::IsInitialized());
    EXPECT_TRUE(train->_stopInputs);
    EXPECT_FALSE(train->IsMoving());
    driven.scene.World().Step(100);
    EXPECT_TRUE(driven.scene.Movement()->IsMoving());
    driven.scene.World().Step(30);
    EXPECT_FALSE(driven.scene.Movement()->IsMoving());
    // Touch stays blocked.
    driven.input.Release(0);
    driven.scene.World().Step(1);
    driven.input.Press(0, {500, 500});
    driven.scene.World().Step(1);
    EXPECT_FALSE(train->IsMoving());
}

TEST(TrainController, AForcedStopBeforeTheRestoreStillStopsEverything)
{
    GridTestScene scene(2);
    scene.LoadRingLevel(12, 2, 3);
    TrainController* train = scene.Train();
    ASSERT_TRUE(scene.Wagons()->Wagons().empty());
    train->ForceStopTrain();
    EXPECT_TRUE(train->_stopInputs);
    EXPECT_FALSE(TrainController::IsInitialized());
    // The restore is not stopped by it and opens the flag again, while the lock keeps touch out.
    scene.World().Step(45);
    EXPECT_TRUE(TrainController::IsInitialized());
    EXPECT_TRUE(train->_stopInputs);
}

TEST(TrainController, EveryRailEntryIsAnnounced)
{
    DrivenScene driven;
    int entries = 0;
    const engine::Subscription subscription = TrainController::onEveryNewRailEntry->Join([&] { ++entries; });
    driven.input.Press(0, {500, 500});
    // About 3.7 cells a second once up to speed: several entries in three seconds.
    driven.scene.World().Step(180);
    EXPECT_GE(entries, 6);
    EXPECT_LE(entries, 14);
}
} // namespace
