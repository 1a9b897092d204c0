/*
 * Builds the two full-screen pieces of the launch interface: a fader and a loading screen with a
 * title, a progress bar and a percentage label. Each function creates the objects, hands the parts
 * that change at run time to the game component through its fields, and returns that component.
 * The components are added before their parts exist, so those fields are filled only near the end.
 */
#include "content/LaunchInterface.h"

#include "content/InterfaceBuilders.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/interface/FadeManager.h"
#include "game/interface/LoadingScreen.h"

#include <string>

namespace content
{
namespace
{
// palette of the loading screen
constexpr engine::Color Background = engine::Color::FromRgb(0x1B2A41);
constexpr engine::Color BarTrack = engine::Color::FromRgb(0x0D1626);
constexpr engine::Color BarFill = engine::Color::FromRgb(0xF5A623);
constexpr engine::Color TitleColour = engine::Color::FromRgb(0xFFF4DC);
} // namespace

Velmora::FadeManager* LaunchInterface::BuildFader(engine::World& world)
{
    engine::GameObject* faderObject = world.CreateGameObject("FadeManager");
    auto* fader = faderObject->AddComponent<Velmora::FadeManager>();
    // The canvas is a child of the fader's object, so it shares that object's lifetime.
    engine::Canvas* canvas = MakeCanvas(world, "FadeCanvas", FadeSortingOrder, faderObject);
    // Starts fully transparent, so the stretched image hides nothing until its colour changes.
    engine::Image* image = MakeImage(world, "FadeImage", &canvas->GetGameObject(), engine::Color::Clear());
    Stretch(*image->GetRectTransform());
    fader->_fadeImage = image;
    return fader;
}

Velmora::LoadingScreen* LaunchInterface::BuildLoadingScreen(engine::World& world)
{
    engine::Canvas* canvas = MakeCanvas(world, "LoadingCanvas", 0, nullptr);
    engine::GameObject* root = &canvas->GetGameObject();
    auto* screen = root->AddComponent<Velmora::LoadingScreen>();

    engine::Image* background = MakeImage(world, "Background", root, Background);
    Stretch(*background->GetRectTransform());

    engine::Text* title = MakeText(world, "Title", root, Title, 120);
    title->color = TitleColour;
    engine::RectTransform* titleRect = title->GetRectTransform();
    // Anchors are fractions of the parent: on a canvas 1920 high, the title sits about 1190 above
    // the bottom and the bar about 422.
    titleRect->anchorMin = titleRect->anchorMax = {0.5f, 0.62f};
    titleRect->sizeDelta = {1000.0f, 200.0f};

    // The bar: a dark track across the lower part of the screen with an amber fill, not draggable.
    engine::RectTransform* barRect = Element(world, "ProgressBar", root);
    barRect->anchorMin = barRect->anchorMax = {0.5f, 0.22f};
    barRect->sizeDelta = {800.0f, 56.0f};
    engine::GameObject* barObject = &barRect->GetGameObject();
    auto* slider = barObject->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    engine::Image* track = MakeImage(world, "Track", barObject, BarTrack);
    Stretch(*track->GetRectTransform());
    engine::RectTransform* fillArea = Element(world, "FillArea", barObject);
    Stretch(*fillArea);
    // Must follow Stretch, which sets the size difference to zero. The area becomes 788 x 44
    // inside the 800 x 56 track, so a rim of the track stays visible.
    fillArea->sizeDelta = {-12.0f, -12.0f};
    engine::Image* fill = MakeImage(world, "Fill", &fillArea->GetGameObject(), BarFill);
    Stretch(*fill->GetRectTransform());
    // The fill is assigned before the value, so the slider already has it when SetValue runs.
    slider->fillRect = fill->GetRectTransform();
    slider->SetValue(0.0f);

    engine::Text* label = MakeText(world, "ProgressText", root, "0%", 44);
    engine::RectTransform* labelRect = label->GetRectTransform();
    labelRect->anchorMin = labelRect->anchorMax = {0.5f, 0.22f};
    // Shares the bar's anchor and sits 70 lower: with centred pivots the label's top is at -40 and
    // the bar's bottom at -28, a gap of 12.
    labelRect->anchoredPosition = {0.0f, -70.0f};
    labelRect->sizeDelta = {400.0f, 60.0f};

    screen->_progressBar = slider;
    screen->_progressText = label;
    return screen;
}
} // namespace content
