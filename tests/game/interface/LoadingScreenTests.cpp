/*
 * Checks the launch loading screen from its percent label up to the level it opens. The early
 * tests feed chosen frame lengths to a LoadingBar and read the slider and the label. The last one
 * runs the whole chain: a previous run may leave a save, the bar fills, the screen picks a scene,
 * and the fader loads it on a known frame. Save manager and fader are made before the bar there,
 * and time moves only through world steps, so frame numbers can be counted exactly.
 */
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/interface/FadeManager.h"
#include "game/interface/LoadingScreen.h"
#include "game/save_system/SaveDataManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
using testing_support::TestWorld;
using Velmora::FadeManager;
using Velmora::LoadingScreen;
using Velmora::SaveDataManager;

// Frames of 1/16 s add up exactly in float.
constexpr float Frame = 1.0f / 16.0f;

// A null parent leaves the element at the root, as for the canvas; the new object belongs to the
// world, not to the caller.
engine::GameObject* MakeElement(engine::World& world, const char* name, engine::Transform* parent)
{
    engine::GameObject* object = world.CreateGameObject(name);
    object->GetTransform().SetParent(parent, false);
    object->AddComponent<engine::RectTransform>();
    return object;
}

// The launch scene's loading screen: a canvas with the slider and its label.
struct LoadingBar
{
    LoadingScreen* screen = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* label = nullptr;

    // Slider and label are assigned before the world is stepped, so the screen's first frame can
    // already write to both.
    explicit LoadingBar(engine::World& world)
    {
        engine::GameObject* canvas = MakeElement(world, "LoadingCanvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        slider = MakeElement(world, "ProgressBar", &canvas->GetTransform())->AddComponent<engine::Slider>();
        label = MakeElement(world, "ProgressText", &canvas->GetTransform())->AddComponent<engine::Text>();
        screen = canvas->AddComponent<LoadingScreen>();
        screen->_progressBar = slider;
        screen->_progressText = label;
    }
};

TEST(LoadingScreen, PercentLabelRoundsHalvesToEvenAndStaysInRange)
{
    struct Case
    {
        float share;
        const char* label;
    };
    // Halves go to the even neighbour: 12.5 becomes 12, while 13.5 becomes 14 and 37.5 becomes 38.
    // Shares outside 0 to 1 are held at the ends, and NaN reads as empty.
    const Case cases[] = {
        {0.0f, "0%"},    {0.125f, "12%"},
        {0.135f, "14%"}, {0.375f, "38%"},
        {0.994f, "99%"}, {0.995f, "100%"},
        {1.0f, "100%"},  {1.5f, "100%"},
        {-0.25f, "0%"},  {std::numeric_limits<float>::quiet_NaN(), "0%"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(LoadingScreen::PercentLabel(c.share), c.label) << c.share;
    }
}

TEST(LoadingScreen, FirstStepComesInTheFirstFrame)
{
    // The bar takes its first step in the frame the screen starts, with that frame's delta; a first frame longer
    // than the whole fill fills it in one step.
    struct Case
    {
        float firstFrame;
        float value;
        const char* label;
    };
    // The fill lasts 4 s, so a first frame of 0.5 s gives 0.5 / 4 = 0.125. The 5 s frame would
    // give 1.25 and stops at 1.
    const Case cases[] = {
        {0.5f, 0.125f, "12%"},   {0.54f, 0.135f, "14%"}, {3.96f, 0.99f, "99%"},
        {3.98f, 0.995f, "100%"}, {5.0f, 1.0f, "100%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firstFrame);
        TestWorld world;
        // The cap on a frame's delta must lie above the longest case, 5 s, or the long frames
        // would be cut short and the bar would fall behind the expected values.
        world->SetMaximumDeltaTime(10.0f);
        const LoadingBar bar(world.World());
        world.Step(1, c.firstFrame);
        EXPECT_FLOAT_EQ(bar.slider->Value(), c.value);
        EXPECT_EQ(bar.label->text, c.label);
    }
}

TEST(LoadingScreen, BarFillsOverFourSecondsOfGameTime)
{
    TestWorld world;
    const LoadingBar bar(world.World());
    world.Step(1, Frame);
    EXPECT_EQ(bar.label->text, "2%"); // 1.5625 rounds up
    // 32 frames of 1/16 s make 2 s, half of the fill.
    world.Step(31, Frame);
    EXPECT_FLOAT_EQ(bar.slider->Value(), 0.5f);
    EXPECT_EQ(bar.label->text, "50%");
    // Paused game time holds the bar.
    world->SetTimeScale(0.0f);
    world.Step(100, Frame);
    EXPECT_EQ(bar.label->text, "50%");
    world->SetTimeScale(1.0f);
    // The 100 paused frames add nothing, so this reaches step 63 of 64, or 0.984375.
    world.Step(31, Frame);
    EXPECT_EQ(bar.label->text, "98%"); // 98.4375
    world.Step(1, Frame);
    // 1/64 per step is exact in float, so the full bar can be compared for equality.
    EXPECT_EQ(bar.slider->Value(), 1.0f);
    EXPECT_EQ(bar.label->text, "100%");
}

TEST(LoadingScreen, WithoutAFaderTheFullBarReportsAndStays)
{
    TestWorld world;
    const LoadingBar bar(world.World());
    world->SetMaximumDeltaTime(10.0f);
    // The first long frame fills the bar, the second ends the fill, and the third, after the
    // one-frame wait, looks for a fader.
    world.Step(3, 5.0f);
    EXPECT_EQ(bar.label->text, "100%");
    // Scene 2 is named because there is no save to choose another level, and the count of 1 shows
    // the report is not repeated.
    EXPECT_EQ(world.Log().Count("[LoadingScreen] No FadeManager to open scene 2."), 1);
    EXPECT_EQ(world->ActiveSceneBuildIndex(), -1);
}

// A previous run of the game that leaves a save behind, or none.
enum class PreviousRun
{
    None,
    SavedLevelThree,
    SavedLevelThreeBeforeTutorialEnd,
};

// Leaves the world freshly restarted, with whatever the earlier run saved. The world needs disk
// preferences for the save to be found again after Restart.
void PlayPreviousRun(TestWorld& world, PreviousRun run)
{
    if (run == PreviousRun::None)
    {
        return;
    }
    auto* saves = world->CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(saves->CurrentLevel(), SaveDataManager::StartingSceneIndex);
    // The two saves differ only in this call. Both hold level 3, but without a finished tutorial
    // the screen is expected to open scene 2.
    if (run == PreviousRun::SavedLevelThree)
    {
        saves->OnTutorialFinished();
    }
    saves->SetCurrentLevel(3);
    world.Step(1, Frame);
    world.Restart();
}

TEST(LoadingScreen, OpensTheSavedLevelOrANewGamesFirstLevel)
{
    struct Case
    {
        const char* name;
        PreviousRun previous;
        int expectedScene;
    };
    const Case cases[] = {
        {"NoSave", PreviousRun::None, 2},
        {"SaveOfLevelThree", PreviousRun::SavedLevelThree, 3},
        {"SaveBeforeTheTutorialEnded", PreviousRun::SavedLevelThreeBeforeTutorialEnd, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        testing_support::TestWorldOptions options;
        options.diskPreferences = true;
        TestWorld world(options);
        PlayPreviousRun(world, c.previous);
        // Confirms the setup itself, so a wrong scene further down can't be blamed on a save that
        // was never written.
        EXPECT_EQ(world->Preferences().HasKey("save"), c.previous != PreviousRun::None);

        int builtScene = -1;
        std::uint64_t builtFrame = 0;
        for (const int index : {1, 2, 3})
        {
            // The callback takes index by value because the loop variable changes, and the two
            // results by reference, so it may run only within this pass of the outer loop.
            world->RegisterScene(index, "Level_" + std::to_string(index), [&, index](engine::World& w) {
                builtScene = index;
                builtFrame = w.FrameCount();
            });
        }
        auto* saves = world->CreateGameObject("SaveDataManager")->AddComponent<SaveDataManager>();
        world->DontDestroyOnLoad(&saves->GetGameObject());
        auto* fader = world->CreateGameObject("FadeManager")->AddComponent<FadeManager>();
        auto* fadeImage =
            MakeElement(world.World(), "FadeImage", &fader->GetTransform())->AddComponent<engine::Image>();
        // Starts off so that its switch to true marks the frame the fade begins.
        fadeImage->raycastTarget = false;
        fader->_fadeImage = fadeImage;
        const LoadingBar bar(world.World());

        // 64 steps fill the bar (frames 1-64), frame 65 ends the fill, frame 66 after the one-frame wait chooses
        // the scene and starts the fade: 16 steps, one frame to end it, and the load in the frame after.
        world.Step(65, Frame);
        // Frame 65: the bar is full, yet the fade must not have begun.
        EXPECT_EQ(bar.label->text, "100%");
        EXPECT_FALSE(fadeImage->raycastTarget);
        world.Step(1, Frame);
        EXPECT_TRUE(fadeImage->raycastTarget);
        // Without a save the level is chosen without reading the save manager.
        EXPECT_EQ(saves->HasRecord(), c.previous != PreviousRun::None);
        // The fade's first step fell in frame 66, so step 16 falls in frame 81, frame 82 ends the
        // fade and frame 83 builds the level: 66 + 17.
        world.Step(17, Frame);
        EXPECT_EQ(builtScene, c.expectedScene);
        EXPECT_EQ(builtFrame, 83u);
        EXPECT_EQ(world->ActiveSceneBuildIndex(), c.expectedScene);
    }
}
} // namespace
