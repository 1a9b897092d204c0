#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/interface/FadeManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using testing_support::TestWorld;
using Velmora::FadeManager;

// Frames of 1/16 s add up exactly in float, so each fade of 1 s takes exactly 16 steps.
constexpr float Frame = 1.0f / 16.0f;
constexpr int LevelScene = 2;

// A world with the fader as the launch scene carries it, and a level scene that notes the frame it was built in.
struct FaderScene
{
    TestWorld world;
    FadeManager* fader = nullptr;
    engine::Image* image = nullptr;
    std::uint64_t levelBuiltFrame = 0;

    explicit FaderScene(float fadeDuration = 1.0f)
    {
        world->RegisterScene(LevelScene, "Level", [this](engine::World& w) {
            levelBuiltFrame = w.FrameCount();
            w.CreateGameObject("LevelRoot");
        });
        fader = MakeFader(world.World(), fadeDuration);
        image = fader->_fadeImage.Get();
        world.Step(1, Frame);
    }

    // The fader's object with a top canvas and a full-screen image below it, transparent and letting touches through.
    static FadeManager* MakeFader(engine::World& w, float fadeDuration = 1.0f)
    {
        engine::GameObject* root = w.CreateGameObject("FadeManager");
        auto* made = root->AddComponent<FadeManager>();
        made->_fadeDuration = fadeDuration;
        engine::GameObject* canvasObject = w.CreateGameObject("FadeCanvas");
        canvasObject->GetTransform().SetParent(&root->GetTransform(), false);
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 1000;
        engine::GameObject* imageObject = w.CreateGameObject("FadeImage");
        imageObject->GetTransform().SetParent(&canvasObject->GetTransform(), false);
        auto* rect = imageObject->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        auto* madeImage = imageObject->AddComponent<engine::Image>();
        madeImage->color = engine::Color{0, 0, 0, 0};
        madeImage->raycastTarget = false;
        made->_fadeImage = madeImage;
        return made;
    }

    [[nodiscard]] std::uint64_t FrameCount() { return world->FrameCount(); }
    [[nodiscard]] bool CatchesTouchAtCentre()
    {
        world->UI().RefreshLayout();
        return world->UI().Raycast({540.0f, 960.0f}) == image;
    }
};

void ExpectBlack(const engine::Image& image)
{
    EXPECT_EQ(image.color.r, 0.0f);
    EXPECT_EQ(image.color.g, 0.0f);
    EXPECT_EQ(image.color.b, 0.0f);
}

TEST(FadeManager, ChangeFadesOutLoadsHoldsAndFadesIn)
{
    FaderScene scene;
    const std::uint64_t start = scene.FrameCount(); // the call comes at the end of this frame
    scene.fader->FadeToScene(LevelScene);
    // The first step uses the frame the change starts in.
    EXPECT_FLOAT_EQ(scene.image->color.a, Frame);
    EXPECT_TRUE(scene.image->raycastTarget);

    // Fade-out: 16 steps of 1/16 reach black on the 15th frame after the call; the next frame ends the fade and
    // asks for the load, which builds the level one frame later.
    for (int step = 2; step <= 16; ++step)
    {
        scene.world.Step(1, Frame);
        EXPECT_FLOAT_EQ(scene.image->color.a, static_cast<float>(step) * Frame) << "step " << step;
        EXPECT_TRUE(scene.image->raycastTarget);
        EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), -1);
    }
    EXPECT_TRUE(scene.CatchesTouchAtCentre());
    scene.world.Step(1, Frame);
    EXPECT_TRUE(scene.world->IsSceneLoadPending());
    scene.world.Step(1, Frame);
    EXPECT_EQ(scene.levelBuiltFrame, start + 17);
    EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), LevelScene);
    EXPECT_EQ(scene.image->color.a, 1.0f);

    // The fader and its image came through the load.
    ASSERT_EQ(FadeManager::Instance(), scene.fader);
    ASSERT_TRUE(scene.fader->_fadeImage);
    EXPECT_TRUE(scene.CatchesTouchAtCentre());

    // The 0.1 s hold counts from the end of the fade-out (game time 17/16 s): the fade-in takes its first step on
    // the first frame past 1.1625 s, the 18th after the call.
    scene.world.Step(1, Frame);
    EXPECT_FLOAT_EQ(scene.image->color.a, 1.0f - Frame);
    for (int step = 2; step <= 16; ++step)
    {
        scene.world.Step(1, Frame);
        EXPECT_FLOAT_EQ(scene.image->color.a, 1.0f - static_cast<float>(step) * Frame) << "step " << step;
        EXPECT_TRUE(scene.image->raycastTarget);
    }
    EXPECT_TRUE(scene.CatchesTouchAtCentre());
    scene.world.Step(1, Frame);
    EXPECT_EQ(scene.FrameCount(), start + 34);
    EXPECT_EQ(scene.image->color.a, 0.0f);
    EXPECT_FALSE(scene.image->raycastTarget);
    EXPECT_FALSE(scene.CatchesTouchAtCentre());
    ExpectBlack(*scene.image);

    scene.world.Step(30, Frame);
    EXPECT_EQ(scene.image->color.a, 0.0f);
    EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), LevelScene);
    EXPECT_EQ(scene.levelBuiltFrame, start + 17);
}

TEST(FadeManager, NoDurationSetsEachTargetAtOnceAndKeepsTheHold)
{
    for (const float duration : {0.0f, -1.0f})
    {
        SCOPED_TRACE(duration);
        FaderScene scene(duration);
        const std::uint64_t start = scene.FrameCount();
        scene.fader->FadeToScene(LevelScene);
        EXPECT_EQ(scene.image->color.a, 1.0f);
        EXPECT_TRUE(scene.image->raycastTarget);
        EXPECT_TRUE(scene.world->IsSceneLoadPending());

        // The load comes next frame; the hold ends on the first frame past 1/16 + 0.1 s, two frames after the call.
        scene.world.Step(1, Frame);
        EXPECT_EQ(scene.levelBuiltFrame, start + 1);
        EXPECT_EQ(scene.image->color.a, 1.0f);
        EXPECT_TRUE(scene.image->raycastTarget);
        scene.world.Step(1, Frame);
        EXPECT_EQ(scene.image->color.a, 0.0f);
        EXPECT_FALSE(scene.image->raycastTarget);
    }
}

TEST(FadeManager, FadeFromHalfVisibleTakesTheFullDurationInBlack)
{
    FaderScene scene;
    // Whatever colour the scene gave the image, the fade writes black.
    scene.image->color = engine::Color{1.0f, 0.5f, 0.25f, 0.5f};
    scene.fader->FadeToScene(LevelScene);
    EXPECT_FLOAT_EQ(scene.image->color.a, 0.5f + 0.5f * Frame);
    ExpectBlack(*scene.image);
    scene.world.Step(7, Frame);
    EXPECT_FLOAT_EQ(scene.image->color.a, 0.75f);
    scene.world.Step(7, Frame);
    EXPECT_LT(scene.image->color.a, 1.0f);
    scene.world.Step(1, Frame);
    EXPECT_EQ(scene.image->color.a, 1.0f);
    ExpectBlack(*scene.image);
    EXPECT_FALSE(scene.world->IsSceneLoadPending());
    EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), -1);
}

TEST(FadeManager, ZeroTimeScaleFreezesAChangeInEveryPhase)
{
    struct Case
    {
        const char* name;
        // Frames stepped after the call before the time scale drops to 0.
        int framesBeforeFreeze;
        float frozenAlpha;
        int frozenScene;
    };
    const Case cases[] = {
        {"DuringFadeOut", 7, 0.5f, -1},
        {"DuringBlackHold", 17, 1.0f, LevelScene},
        {"DuringFadeIn", 25, 0.5f, LevelScene},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FaderScene scene;
        scene.fader->FadeToScene(LevelScene);
        scene.world.Step(c.framesBeforeFreeze, Frame);
        ASSERT_FLOAT_EQ(scene.image->color.a, c.frozenAlpha);
        scene.world->SetTimeScale(0.0f);
        scene.world.Step(200, Frame);
        EXPECT_FLOAT_EQ(scene.image->color.a, c.frozenAlpha);
        EXPECT_TRUE(scene.image->raycastTarget);
        EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), c.frozenScene);
        EXPECT_FALSE(scene.world->IsSceneLoadPending());

        scene.world->SetTimeScale(1.0f);
        scene.world.Step(40, Frame);
        EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), LevelScene);
        EXPECT_EQ(scene.image->color.a, 0.0f);
        EXPECT_FALSE(scene.image->raycastTarget);
    }
}

TEST(FadeManager, WithoutAnImageTheChangeStillRunsOnTime)
{
    FaderScene scene;
    scene.fader->_fadeImage.Reset();
    scene.fader->FadeToScene(LevelScene);
    EXPECT_EQ(
        scene.world.Log().Count("[FadeManager] No fade image assigned; the scene changes without a visible fade."), 1);
    scene.world.Step(17, Frame);
    EXPECT_EQ(scene.world->ActiveSceneBuildIndex(), LevelScene);
    EXPECT_EQ(scene.levelBuiltFrame, 18u);
    // The unassigned image was left alone.
    EXPECT_EQ(scene.image->color.a, 0.0f);
    EXPECT_FALSE(scene.image->raycastTarget);
}

TEST(FadeManager, FirstLiveFaderServesAndLaterOnesRemoveThemselves)
{
    FaderScene scene;
    scene.world->RegisterScene(1, "LevelWithFader", [](engine::World& w) { FaderScene::MakeFader(w); });
    scene.world->LoadScene(1);
    scene.world.Step(1, Frame);
    EXPECT_EQ(FadeManager::Instance(), scene.fader);
    scene.world.Step(1, Frame);
    EXPECT_EQ(scene.world->FindObjectsByType<FadeManager>().size(), 1u);
    EXPECT_EQ(scene.world->FindObjectsByType<engine::Image>().size(), 1u);

    // Once the fader in force is gone, there is none, and the next one to wake takes its place.
    engine::Destroy(&scene.fader->GetGameObject());
    scene.world.Step(1, Frame);
    EXPECT_EQ(FadeManager::Instance(), nullptr);
    FadeManager* next = FaderScene::MakeFader(scene.world.World());
    EXPECT_EQ(FadeManager::Instance(), next);
}
} // namespace
