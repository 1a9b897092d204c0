/*
 * Checks the launch scene's screen: the loading bar, the title and the black fade image that
 * carries the player into the first level. A shared fixture loads the scene with a counting
 * substitute for level 2, so the tests see when and how often the level is built without its
 * content. Time is advanced in steps that fall inside each phase, and touches are probed at the
 * screen centre to learn whether the fade blocks them.
 */
#include "content/LaunchInterface.h"
#include "content/LaunchScene.h"
#include "content/Scenes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"
#include "game/interface/FadeManager.h"
#include "game/interface/LoadingScreen.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using content::LaunchInterface;
using testing_support::TestWorld;

// The middle of the 1080 by 1920 screen.
constexpr engine::Vector2 ScreenCentre{540.0f, 960.0f};

// The scene callback captures this object's address, so a LaunchWorld must stay where it was
// constructed for as long as its world can load scenes.
struct LaunchWorld
{
    TestWorld world;
    int levelBuilds = 0;

    LaunchWorld()
    {
        // The real scenes are registered first; the later registration for index 2 is then the one
        // the boot loads.
        content::RegisterScenes(world.World());
        // A stand-in for the first level of a new game that counts its builds.
        world->RegisterScene(2, "Level_2", [this](engine::World& w) {
            ++levelBuilds;
            w.CreateGameObject("LevelRoot");
        });
        world.LoadAndStep(content::LaunchScene::BuildIndex);
    }

    // Looks the fader up anew each time, so it can be used before and after the scene change;
    // gives null when there is no fader.
    [[nodiscard]] engine::Image* FadeImage() const
    {
        Velmora::FadeManager* fader = Velmora::FadeManager::Instance();
        return fader != nullptr ? fader->_fadeImage.Get() : nullptr;
    }
    // The layout is refreshed before the raycast so that the hit test uses current rectangles.
    [[nodiscard]] engine::Graphic* TouchedAtCentre()
    {
        world->UI().RefreshLayout();
        return world->UI().Raycast(ScreenCentre);
    }
};

TEST(LaunchInterface, FadeImageCoversTheScreenAboveEverythingAndStartsClear)
{
    LaunchWorld launch;
    engine::Image* image = launch.FadeImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(launch.TouchedAtCentre(), nullptr);
    // Under the fader's object, so it goes wherever the fader goes.
    EXPECT_EQ(image->GetGameObject().GetTransform().Root(), &Velmora::FadeManager::Instance()->GetTransform());
    for (const engine::Canvas* canvas : launch.world->FindObjectsByType<engine::Canvas>())
    {
        // The image's own canvas is skipped, since it could not be strictly below itself.
        if (canvas != image->GetCanvas())
        {
            EXPECT_LT(canvas->sortingOrder, image->SortingOrder()) << canvas->GetGameObject().Name();
        }
    }
    launch.world->UI().RefreshLayout();
    EXPECT_TRUE(image->IsVisible());
    EXPECT_EQ(image->GetRectTransform()->ScreenRect(), (engine::Rect{0, 0, 1080, 1920}));
}

TEST(LaunchInterface, BootFillsTheBarThenFadesIntoTheFirstLevel)
{
    LaunchWorld launch;
    auto* screen = launch.world->FindFirstObjectByType<Velmora::LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->_progressBar && screen->_progressText);
    const auto* title = [&]() -> const engine::Text* {
        for (const engine::Text* text : launch.world->FindObjectsByType<engine::Text>())
        {
            if (text->text == LaunchInterface::Title)
            {
                return text;
            }
        }
        return nullptr;
    }();
    EXPECT_NE(title, nullptr);
    EXPECT_FALSE(screen->_progressBar->IsInteractable());

    launch.world.StepSeconds(2.0f);
    // Two of the bar's four seconds have passed, so it stands at one half.
    EXPECT_NEAR(screen->_progressBar->Value(), 0.5f, 0.01f);
    EXPECT_EQ(launch.FadeImage()->color.a, 0.0f);

    // The bar is full after 4 s; the fade to black then takes 1 s and catches every touch.
    launch.world.StepSeconds(2.1f);
    EXPECT_EQ(screen->_progressText->text, "100%");
    launch.world.StepSeconds(0.5f);
    // About 4.6 s in, the fade is partly done: the image already takes touches, but the level must
    // not be built before the screen is black.
    EXPECT_EQ(launch.TouchedAtCentre(), launch.FadeImage());
    EXPECT_EQ(launch.levelBuilds, 0);

    launch.world.StepSeconds(2.0f);
    // At about 6.6 s the fade-out, the load and the fade-in have all ended. The loading screen
    // went with its scene, while the fader survived and is clear to touches again.
    EXPECT_EQ(launch.levelBuilds, 1);
    EXPECT_EQ(launch.world->ActiveSceneBuildIndex(), 2);
    EXPECT_EQ(launch.world->FindFirstObjectByType<Velmora::LoadingScreen>(), nullptr);
    ASSERT_NE(launch.FadeImage(), nullptr);
    EXPECT_EQ(launch.FadeImage()->color.a, 0.0f);
    EXPECT_EQ(launch.TouchedAtCentre(), nullptr);
    EXPECT_TRUE(launch.world.Log().Lines().empty());
}
} // namespace
