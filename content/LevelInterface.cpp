/*
 * Builds a level's sound player, canvases, panels, dialogs and tutorial as objects in the world
 * being loaded, and wires their widgets into the components that drive them. Helpers in the
 * unnamed namespace build one part apiece, fill the fields of its component and hand back what
 * later steps need. LevelInterface::Build runs them in dependency order: the bottom panel comes
 * before the tutorial, which borrows its buttons, and the panels and dialogs come before the
 * registry that stores them. Creation order also counts within a canvas, because later elements
 * are drawn over earlier ones. Positions are offsets from an anchor, with y growing upwards.
 */
#include "content/LevelInterface.h"

#include "content/InterfaceBuilders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Notification.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/World.h"
#include "game/interface/BottomPanel.h"
#include "game/interface/ReloadLevelPopup.h"
#include "game/interface/SFXManager.h"
#include "game/interface/SettingsPopup.h"
#include "game/interface/TopPanel.h"
#include "game/interface/TutorialManager.h"
#include "game/interface/UIManager.h"
#include "game/interface/WagonUpgradePopup.h"
#include "game/interface/WeightPanel.h"
#include "game/train/TrainController.h"

#include <string>
#include <utility>
#include <vector>

namespace content
{
namespace
{
using engine::Color;
using engine::Vector2;
using namespace LevelColours;

// palette of the level interface (the colours it shares with the adverts are in InterfaceBuilders.h)
constexpr Color PanelEdge = Color::FromRgb(0x0B1120, 0.95f);
constexpr Color GoldDark = Color::FromRgb(0xB7831A);
// Also colours the face of a switched-on toggle and the new damage figure in the wagon dialog, so
// a change here reaches beyond the speed button.
constexpr Color SpeedColour = Color::FromRgb(0x2FAE66);
// Shared by the capacity button, the MANAGE button of the settings dialog and the level badge of
// the wagon dialog.
constexpr Color CapacityColour = Color::FromRgb(0x3D7DF2);
constexpr Color SettingsColour = Color::FromRgb(0x4A5878);
// Marks what is secondary or off: the banner caption, a toggle in its off state, the damage
// caption and the old damage figure.
constexpr Color Muted = Color::FromRgb(0x6B7390);
constexpr Color ConfirmColour = Color::FromRgb(0xF28C28);
constexpr Color CloseColour = Color::FromRgb(0xD9534F);
constexpr Color TrackColour = Color::FromRgb(0x0B1120);
constexpr Color LoadColour = Color::FromRgb(0xF5A623);
constexpr Color SkinColour = Color::FromRgb(0xFFD9B3);
constexpr Color SkinEdge = Color::FromRgb(0x5A3A22);

// Reference units of the band at the foot of the screen kept for the banner advert.
constexpr float BannerHeight = 150.0f;

// Keeps the scene's own bindings of controls (the settings button opens the settings dialog) for as long as the
// interface lives.
class SceneBindings final : public engine::Component
{
  public:
    // Filled by LevelInterface::Build. Held in a component, the subscriptions share the lifetime
    // of the registry object instead of ending when Build returns.
    std::vector<engine::Subscription> joins;
};

// A small gold coin: a disc-like rounded square with a darker rim.
void Coin(engine::World& world, engine::GameObject* parent, Vector2 anchor, Vector2 position, float size)
{
    // The face is a child of the rim and both scale with size: at 88 the face is 88 * 0.78 = 68.64
    // across, which leaves about 9.7 of rim on either side, and the mark's font is 44.
    engine::Image* rim = Box(world, "Coin", parent, GoldDark, anchor, position, {size, size});
    engine::Image* face =
        Box(world, "Face", &rim->GetGameObject(), GoldColour, {0.5f, 0.5f}, {0.0f, 0.0f}, {size * 0.78f, size * 0.78f});
    Label(world, "Mark", &face->GetGameObject(), "G", static_cast<int>(size * 0.5f), GoldDark, {0.5f, 0.5f},
          {0.0f, 0.0f}, {size, size});
}

// sound

void BuildSoundPlayer(engine::World& world)
{
    engine::GameObject* object = world.CreateGameObject("SFXManager");
    // Effects and environment each get a source on a child object of their own, because clip, loop
    // flag and volume belong to a source: the environment settings below must not affect the
    // effects.
    engine::GameObject* sfxObject = world.CreateGameObject("SFXSource");
    sfxObject->GetTransform().SetParent(&object->GetTransform(), false);
    auto* sfxSource = sfxObject->AddComponent<engine::AudioSource>();
    engine::GameObject* envObject = world.CreateGameObject("EnvironmentSource");
    envObject->GetTransform().SetParent(&object->GetTransform(), false);
    auto* envSource = envObject->AddComponent<engine::AudioSource>();
    envSource->SetClip(engine::ClipLibrary::Get("environment"));
    envSource->SetLoop(true);
    envSource->SetVolume(LevelInterface::EnvironmentVolume);
    // With clip, loop and volume already set, the track starts by itself when the scene wakes,
    // without a call from the player component. The effects source gets no clip here.
    envSource->playOnAwake = true;
    auto* player = object->AddComponent<Velmora::SFXManager>();
    player->SetSources(sfxSource, envSource);
}

// heads-up panels

Velmora::TopPanel* BuildTopPanel(engine::World& world, engine::GameObject* hud)
{
    // Anchored to both upper corners, so sizeDelta.x is a difference from the canvas width, not a
    // width: 0 means exactly as wide. The pivot on the top edge makes the height extend downwards
    // from the edge of the screen.
    engine::RectTransform* rect = Element(world, "TopPanel", hud);
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, LevelInterface::TopPanelHeight};
    engine::GameObject* panelObject = &rect->GetGameObject();
    auto* panel = panelObject->AddComponent<Velmora::TopPanel>();

    // The gold counter: a dark pill with a coin and the amount.
    engine::Image* pill =
        Box(world, "GoldCounter", panelObject, PillColour, {0.0f, 0.5f}, {250.0f, 0.0f}, {420.0f, 120.0f});
    Coin(world, &pill->GetGameObject(), {0.0f, 0.5f}, {66.0f, 0.0f}, 88.0f);
    // The amount starts a little right of the coin's rim, so the first digit never touches it.
    engine::Text* gold = Label(world, "GoldText", &pill->GetGameObject(), "0", 68, GoldColour, {0.0f, 0.5f},
                               {272.0f, 0.0f}, {280.0f, 110.0f});
    // The digits start at the left end of the rectangle, so a growing amount extends to the right
    // and leaves the first digit in place. With the pivot in the middle the rectangle spans 272 -
    // 140 = 132 to 412, inside the 420 wide pill and right of the coin, which ends at 66 + 44 =
    // 110.
    gold->alignment = engine::TextAlignment::MiddleLeft;
    gold->GetRectTransform()->pivot = {0.5f, 0.5f};
    panel->_goldText = gold;

    // The settings button: three bars on a raised square.
    engine::Button* settings = MakeButton(world, "SettingsButton", panelObject, "", SettingsColour, {1.0f, 0.5f},
                                          {-110.0f, 0.0f}, {128.0f, 128.0f}, 0);
    // The bars stand at y = 26, 0 and -26. Being 12 high, they leave gaps of 14 between them.
    for (int bar = 0; bar < 3; ++bar)
    {
        Box(world, "Bar", &settings->GetGameObject(), Color::White(), {0.5f, 0.5f},
            {0.0f, 26.0f - 26.0f * static_cast<float>(bar)}, {72.0f, 12.0f});
    }
    panel->_settingsButton = settings;
    return panel;
}

// Carries the parts of one upgrade button from BuildUpgradeButton to BuildBottomPanel, which
// copies them into the panel's speed or capacity fields. The objects themselves belong to the
// world; these are plain pointers to them.
struct UpgradeButton
{
    engine::Button* button = nullptr;
    engine::Text* level = nullptr;
    engine::Text* cost = nullptr;
};

// Builds the layout that the speed and capacity buttons share; name, title, colour and x are what
// differs. The button's own caption stays empty because title, level and price are separate
// labels, of which the level and the cost are returned so that their text can change later.
UpgradeButton BuildUpgradeButton(engine::World& world, engine::GameObject* parent, std::string name, std::string title,
                                 Color colour, float x)
{
    UpgradeButton made;
    made.button =
        MakeButton(world, std::move(name), parent, "", colour, {0.5f, 0.0f}, {x, 310.0f}, {470.0f, 270.0f}, 0);
    engine::GameObject* face = &made.button->GetGameObject();
    Label(world, "Title", face, std::move(title), 54, Color::White(), {0.5f, 1.0f}, {0.0f, -52.0f}, {440.0f, 70.0f});
    made.level = Label(world, "LevelText", face, "lvl 1", 46, Color::FromRgb(0xE8F0FF), {0.5f, 1.0f}, {0.0f, -118.0f},
                       {440.0f, 60.0f});
    // Black at 0.28 opacity darkens whatever colour the button has, so one price plate suits both
    // buttons.
    engine::Image* price =
        Box(world, "Price", face, Color::FromRgb(0x000000, 0.28f), {0.5f, 0.0f}, {0.0f, 62.0f}, {300.0f, 84.0f});
    Coin(world, &price->GetGameObject(), {0.0f, 0.5f}, {48.0f, 0.0f}, 58.0f);
    // Shifted 28 to the right of the plate's centre to make room for the coin at its left end.
    made.cost = Label(world, "CostText", &price->GetGameObject(), "0", 54, GoldColour, {0.5f, 0.5f}, {28.0f, 0.0f},
                      {220.0f, 80.0f});
    return made;
}

Velmora::BottomPanel* BuildBottomPanel(engine::World& world, engine::GameObject* hud)
{
    engine::RectTransform* rect = Element(world, "BottomPanel", hud);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, LevelInterface::BottomPanelHeight};
    engine::GameObject* panelObject = &rect->GetGameObject();
    auto* panel = panelObject->AddComponent<Velmora::BottomPanel>();

    // The strip behind the buttons, above the banner's band.
    engine::Image* strip = MakeImage(world, "Background", panelObject, PanelColour);
    engine::RectTransform* stripRect = strip->GetRectTransform();
    stripRect->anchorMin = {0.0f, 0.0f};
    stripRect->anchorMax = {1.0f, 0.0f};
    stripRect->pivot = {0.5f, 0.0f};
    // The strip starts at 150, on top of the banner's band, and is 470 - 150 + 10 = 330 high, so
    // it ends at 480, 10 above the panel's nominal height. The width delta of -24 leaves 12 free
    // at either side.
    stripRect->anchoredPosition = {0.0f, BannerHeight};
    stripRect->sizeDelta = {-24.0f, LevelInterface::BottomPanelHeight - BannerHeight + 10.0f};

    // At x = -262 and 262 with a width of 470, the buttons span -497 to -27 and 27 to 497. That
    // leaves 54 between them and keeps both inside the 1080 wide layout.
    const UpgradeButton speed = BuildUpgradeButton(world, panelObject, "SpeedButton", "SPEED", SpeedColour, -262.0f);
    const UpgradeButton capacity =
        BuildUpgradeButton(world, panelObject, "CapacityButton", "CAPACITY", CapacityColour, 262.0f);
    // BuildTutorial later reads both buttons from this panel, so these fields must be filled
    // before the panel is returned.
    panel->_speedButton = speed.button;
    panel->_speedLevelText = speed.level;
    panel->_speedCostText = speed.cost;
    panel->_capacityButton = capacity.button;
    panel->_capacityLevelText = capacity.level;
    panel->_capacityCostText = capacity.cost;

    // The band kept for the banner advert while one shows.
    engine::Image* banner = MakeImage(world, "BannerAdArea", panelObject, PanelEdge);
    engine::RectTransform* bannerRect = banner->GetRectTransform();
    bannerRect->anchorMin = {0.0f, 0.0f};
    bannerRect->anchorMax = {1.0f, 0.0f};
    bannerRect->pivot = {0.5f, 0.0f};
    bannerRect->sizeDelta = {0.0f, BannerHeight};
    Label(world, "Caption", &banner->GetGameObject(), "Advertisement", 36, Muted, {0.5f, 0.5f}, {0.0f, 0.0f},
          {600.0f, 60.0f});
    // The band starts hidden, yet its space stays reserved: the strip and the buttons are placed
    // above it by fixed offsets and do not move when it appears.
    banner->GetGameObject().SetActive(false);
    panel->_bannerAdArea = &banner->GetTransform();
    return panel;
}

// Places the load display just above the bottom panel. Its centre is at 470 + 90 = 560 and its
// height is 130, so it starts at 495, 15 above the top of the strip. Since the offset derives from
// BottomPanelHeight, the display follows when that constant changes.
Velmora::WeightPanel* BuildWeightPanel(engine::World& world, engine::GameObject* hud)
{
    engine::RectTransform* rect = Place(Element(world, "WeightPanel", hud), {0.5f, 0.0f},
                                        {0.0f, LevelInterface::BottomPanelHeight + 90.0f}, {560.0f, 130.0f});
    engine::GameObject* panelObject = &rect->GetGameObject();
    auto* panel = panelObject->AddComponent<Velmora::WeightPanel>();

    // The starting colour comes from the panel class itself, so the first frame matches the colour
    // the panel treats as normal.
    engine::Image* background = MakeImage(world, "Background", panelObject, Velmora::WeightPanel::NormalColor);
    Stretch(*background->GetRectTransform());
    panel->_backGround = background;

    // The load bar along the panel's foot, not draggable.
    engine::RectTransform* barRect =
        Place(Element(world, "WeightSlider", panelObject), {0.5f, 0.0f}, {0.0f, 32.0f}, {500.0f, 30.0f});
    engine::GameObject* barObject = &barRect->GetGameObject();
    auto* slider = barObject->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    engine::Image* track = MakeImage(world, "Track", barObject, TrackColour);
    Stretch(*track->GetRectTransform());
    // The fill sits in an area 8 smaller than the bar both ways, 492 by 22, so a rim of 4 of the
    // dark track stays visible around it even at full load. The delta is set after Stretch, which
    // lays the area over the whole bar.
    engine::RectTransform* fillArea = Element(world, "FillArea", barObject);
    Stretch(*fillArea);
    fillArea->sizeDelta = {-8.0f, -8.0f};
    engine::Image* fill = MakeImage(world, "Fill", &fillArea->GetGameObject(), LoadColour);
    Stretch(*fill->GetRectTransform());
    // The fill must be known to the slider before the value is set, so that the starting value of
    // 0 can be applied to it.
    slider->fillRect = fill->GetRectTransform();
    slider->SetValue(0.0f);
    panel->_weightSlider = slider;

    engine::Text* text = Label(world, "WeightText", panelObject, "0 / 0", 50, Color::White(), {0.5f, 1.0f},
                               {0.0f, -40.0f}, {520.0f, 64.0f});
    panel->_weightText = text;
    return panel;
}

// dialogs

Velmora::ReloadLevelPopup* BuildReloadPopup(engine::World& world)
{
    const Dialog dialog =
        BuildDialog(world, "ReloadLevelPopup", LevelInterface::PopupSortingOrder, {880.0f, 760.0f}, "NO WAY FORWARD");
    // The dialog helper supplies canvas, card and title. The popup component goes on the dialog's
    // root, while the widgets are children of the card; the group and the card's rectangle are
    // handed over at the end.
    auto* popup = dialog.root->AddComponent<Velmora::ReloadLevelPopup>();
    engine::GameObject* card = &dialog.content->GetGameObject();
    // Measured from the card's centre, the message spans -20 to 180 and the reward plate -120 to
    // -20, so they touch without overlapping. A longer message needs both moved.
    Label(world, "Message", card, "Your train has no track left to run on.\nRebuild the track and take a reward.", 44,
          Ink, {0.5f, 0.5f}, {0.0f, 80.0f}, {800.0f, 200.0f});
    engine::Image* reward = Box(world, "Reward", card, PillColour, {0.5f, 0.5f}, {0.0f, -70.0f}, {340.0f, 100.0f});
    Coin(world, &reward->GetGameObject(), {0.0f, 0.5f}, {60.0f, 0.0f}, 70.0f);
    // The amount is taken from the popup's own constant, so the figure shown changes together with
    // it.
    Label(world, "Amount", &reward->GetGameObject(), "+" + std::to_string(Velmora::ReloadLevelPopup::GoldRewardAmount),
          56, GoldColour, {0.5f, 0.5f}, {36.0f, 0.0f}, {220.0f, 90.0f});
    engine::Button* confirm = MakeButton(world, "ConfirmButton", card, "RELOAD", ConfirmColour, {0.5f, 0.0f},
                                         {0.0f, 120.0f}, {480.0f, 150.0f}, 64);
    popup->_confirmButton = confirm;
    popup->_canvasGroup = dialog.group;
    popup->_contentRect = dialog.content;
    return popup;
}

// One labelled on/off row of the settings dialog; the green face shows while on.
engine::Toggle* ToggleRow(engine::World& world, engine::GameObject* card, std::string name, std::string caption,
                          float y)
{
    // The name is still needed for the box below, so it is copied into the label's name here and
    // moved only there; moving it earlier would leave the box with an unspecified name.
    engine::Text* text =
        Label(world, name + "Label", card, std::move(caption), 52, Ink, {0.5f, 0.5f}, {-150.0f, y}, {440.0f, 90.0f});
    text->alignment = engine::TextAlignment::MiddleLeft;
    engine::Image* box = Box(world, std::move(name), card, Muted, {0.5f, 0.5f}, {230.0f, y}, {200.0f, 96.0f});
    // The box carries the toggle, so it has to receive the taps.
    box->raycastTarget = true;
    Label(world, "Off", &box->GetGameObject(), "OFF", 44, Color::White(), {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 96.0f});
    // The OFF label is never hidden. The green face is created after it and stretched over the
    // whole box, so it covers the label while on and uncovers it when the toggle hides its
    // graphic.
    engine::Image* on = MakeImage(world, "On", &box->GetGameObject(), SpeedColour);
    Stretch(*on->GetRectTransform());
    engine::Text* onText = MakeText(world, "Caption", &on->GetGameObject(), "ON", 44);
    Stretch(*onText->GetRectTransform());
    auto* toggle = box->GetGameObject().AddComponent<engine::Toggle>();
    toggle->graphic = on;
    // Shows the row as on without informing listeners, since building the dialog is not a choice
    // by the player.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

Velmora::SettingsPopup* BuildSettingsPopup(engine::World& world)
{
    const Dialog dialog =
        BuildDialog(world, "SettingsPopup", LevelInterface::PopupSortingOrder, {880.0f, 780.0f}, "SETTINGS");
    auto* popup = dialog.root->AddComponent<Velmora::SettingsPopup>();
    engine::GameObject* card = &dialog.content->GetGameObject();
    // At the right end of the header, clear of the title and inside the card.
    engine::Button* close =
        MakeButton(world, "CloseButton", card, "X", CloseColour, {1.0f, 1.0f}, {-100.0f, -80.0f}, {100.0f, 100.0f}, 56);
    popup->_musicToggle = ToggleRow(world, card, "MusicToggle", "Music", 160.0f);
    popup->_sfxToggle = ToggleRow(world, card, "SfxToggle", "Sound effects", 40.0f);

    // Caption and button share one parent so that the whole row can be shown or hidden with a
    // single switch. It starts hidden, and the popup receives that parent as _privacyParent.
    engine::RectTransform* privacy =
        Place(Element(world, "PrivacyOptions", card), {0.5f, 0.5f}, {0.0f, -80.0f}, {800.0f, 130.0f});
    engine::Text* privacyLabel = Label(world, "Caption", &privacy->GetGameObject(), "Privacy options", 44, Ink,
                                       {0.5f, 0.5f}, {-150.0f, 0.0f}, {440.0f, 90.0f});
    privacyLabel->alignment = engine::TextAlignment::MiddleLeft;
    engine::Button* manage = MakeButton(world, "ManageButton", &privacy->GetGameObject(), "MANAGE", CapacityColour,
                                        {0.5f, 0.5f}, {230.0f, 0.0f}, {260.0f, 100.0f}, 44);
    privacy->GetGameObject().SetActive(false);

    engine::Button* confirm = MakeButton(world, "ConfirmButton", card, "OK", ConfirmColour, {0.5f, 0.0f},
                                         {0.0f, 120.0f}, {420.0f, 150.0f}, 64);
    popup->_confirmButton = confirm;
    popup->_closeButton = close;
    popup->_privacyParent = &privacy->GetGameObject();
    popup->_manageButton = manage;
    popup->_canvasGroup = dialog.group;
    popup->_contentRect = dialog.content;
    return popup;
}

// Builds the dialog with the wagon level and the damage before and after. The digits set here are
// starting text; the popup gets the three labels that change, while the captions and the arrow
// stay fixed and are not stored.
Velmora::WagonUpgradePopup* BuildWagonUpgradePopup(engine::World& world)
{
    const Dialog dialog =
        BuildDialog(world, "WagonUpgradePopup", LevelInterface::PopupSortingOrder, {880.0f, 900.0f}, "NEW WAGON LEVEL");
    auto* popup = dialog.root->AddComponent<Velmora::WagonUpgradePopup>();
    engine::GameObject* card = &dialog.content->GetGameObject();
    engine::Image* badge =
        Box(world, "LevelBadge", card, CapacityColour, {0.5f, 0.5f}, {0.0f, 150.0f}, {220.0f, 220.0f});
    Label(world, "Caption", &badge->GetGameObject(), "LEVEL", 36, Color::White(), {0.5f, 1.0f}, {0.0f, -36.0f},
          {200.0f, 50.0f});
    popup->_currentLevelText = Label(world, "CurrentLevelText", &badge->GetGameObject(), "1", 110, Color::White(),
                                     {0.5f, 0.5f}, {0.0f, -16.0f}, {200.0f, 140.0f});
    Label(world, "DamageCaption", card, "Damage per hit", 44, Muted, {0.5f, 0.5f}, {0.0f, -30.0f}, {700.0f, 60.0f});
    // Old figure, arrow and new figure fill one row edge to edge: -280 to -60, -60 to 60 and 60 to
    // 280. The new figure stands out by its larger font and its colour.
    popup->_oldDamageText =
        Label(world, "OldDamageText", card, "0", 72, Muted, {0.5f, 0.5f}, {-170.0f, -120.0f}, {220.0f, 100.0f});
    Label(world, "Arrow", card, "->", 72, Ink, {0.5f, 0.5f}, {0.0f, -120.0f}, {120.0f, 100.0f});
    popup->_newDamageText =
        Label(world, "NewDamageText", card, "0", 84, SpeedColour, {0.5f, 0.5f}, {170.0f, -120.0f}, {220.0f, 100.0f});
    engine::Button* confirm = MakeButton(world, "ConfirmButton", card, "GREAT", ConfirmColour, {0.5f, 0.0f},
                                         {0.0f, 120.0f}, {420.0f, 150.0f}, 64);
    popup->_confirmButton = confirm;
    popup->_canvasGroup = dialog.group;
    popup->_contentRect = dialog.content;
    return popup;
}

// tutorial

// The pointing hand: its fingertip is the rectangle's pivot, so it lands on the point it is placed at.
engine::RectTransform* BuildHand(engine::World& world, engine::GameObject* tutorialCanvas)
{
    // The pivot {0.3, 1} lies on the top edge, 0.3 * 150 = 45 from the left. The parts below use
    // the same point as their anchor, so their positions count from the fingertip. Moving one
    // without the other would make the hand point beside its target.
    engine::RectTransform* hand = Place(Element(world, "TutorialHand", tutorialCanvas), {0.5f, 0.5f}, {0.0f, 0.0f},
                                        {150.0f, 250.0f}, {0.3f, 1.0f});
    engine::GameObject* handObject = &hand->GetGameObject();
    // A canvas of its own lets the hand be sorted apart from the rest of the tutorial layer, which
    // lies below the heads-up panels.
    auto* handCanvas = handObject->AddComponent<engine::Canvas>();
    handCanvas->sortingOrder = Velmora::TutorialManager::HandSortingOrder;
    // Dark outlines first, skin on top: the finger, then the palm below it.
    const auto piece = [&](const char* name, Vector2 position, Vector2 size) {
        // The outline is 14 larger than the piece both ways, which shows as a dark border of 7.
        Box(world, std::string(name) + "Edge", handObject, SkinEdge, {0.3f, 1.0f}, position,
            {size.x + 14.0f, size.y + 14.0f});
        Box(world, name, handObject, SkinColour, {0.3f, 1.0f}, position, size);
    };
    // The finger reaches from 0 down to -150 and the palm starts at -190 + 55 = -135, so they
    // overlap by 15 and read as one shape.
    piece("Finger", {0.0f, -75.0f}, {46.0f, 150.0f});
    piece("Palm", {30.0f, -190.0f}, {130.0f, 110.0f});
    Box(world, "Thumb", handObject, SkinColour, {0.3f, 1.0f}, {-30.0f, -180.0f}, {30.0f, 60.0f});
    // Leaning right, the hand points from below without hiding what it points at.
    hand->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -22.0f});
    return hand;
}

// Lists the tutorial in the order it is played. Targets are borrowed pointers to elements of the
// tutorial and heads-up canvases; speedButton may be nullptr, in which case the last step has no
// target for its hand.
std::vector<Velmora::TutorialStep> TutorialSteps(engine::RectTransform* screenCentre,
                                                 engine::RectTransform* speedButton)
{
    // The four flags are, in order: hand, speed button, capacity button, screen blocker. Being
    // plain bools they are easily swapped without a compile error.
    const auto step = [](std::string text, engine::RectTransform* target, bool hand, bool speed, bool capacity,
                         bool blocker) {
        Velmora::TutorialStep made;
        made.text = std::move(text);
        made.handTarget = target;
        made.HandActive = hand;
        made.SpeedButtonActive = speed;
        made.CapacityButtonActive = capacity;
        made.ScreenBlockerActive = blocker;
        return made;
    };
    // The blocker is off in the first and third steps, because the player has to hold the screen
    // to drive there, and on in the steps spent at a house or on the speed button.
    return {
        step("Hold your finger on the screen to drive", screenCentre, true, false, false, false),
        step("Stay in the wagon shop to buy new wagons", nullptr, false, false, false, true),
        step("Drive on and collect the resources from the rails", nullptr, false, false, false, false),
        step("Stop at the sell house to sell your load", nullptr, false, false, false, true),
        step("Tap the speed button to upgrade your train", speedButton, true, true, false, true),
    };
}

// Needs a bottom panel whose button fields are already filled, because it passes both buttons on
// to the manager and uses the speed button as the last step's target.
Velmora::TutorialManager* BuildTutorial(engine::World& world, Velmora::TrainController* train,
                                        const Velmora::BottomPanel& bottom)
{
    // This layer sorts at 1, below the heads-up canvas at 2, so the full-screen blocker dims and
    // blocks the scene while the panel buttons stay in front of it and can still be tapped.
    engine::Canvas* canvas = MakeCanvas(world, "TutorialCanvas", LevelInterface::TutorialSortingOrder, nullptr);
    engine::GameObject* root = &canvas->GetGameObject();

    // Catches every touch that reaches it, so holding the screen does not drive during the blocked steps.
    engine::Image* blocker = MakeImage(world, "ScreenBlocker", root, Color::FromRgb(0x000000, 0.4f));
    blocker->raycastTarget = true;
    Stretch(*blocker->GetRectTransform());

    // High on the screen, under the completion bar: the houses and the train stand around the centre.
    engine::Image* backing = Box(world, "TextBacking", root, Color::FromRgb(0x0B1120, 0.78f), {0.5f, 0.5f},
                                 {0.0f, 560.0f}, {1030.0f, 190.0f});
    // Sized so that the longest step's line stays inside the backing.
    engine::Text* text = Label(world, "TutorialText", &backing->GetGameObject(), "", 44, Color::White(), {0.5f, 0.5f},
                               {0.0f, 0.0f}, {1000.0f, 170.0f});

    // An element without a picture, present so that the first step has a rectangle to point at:
    // hand targets are rectangles, not coordinates.
    engine::RectTransform* centre =
        Place(Element(world, "ScreenCentre", root), {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    engine::RectTransform* hand = BuildHand(world, root);

    auto* tutorial = root->AddComponent<Velmora::TutorialManager>();
    tutorial->_canvas = canvas;
    tutorial->_hand = hand;
    tutorial->_text = text;
    tutorial->_backgroundBlocker = &blocker->GetGameObject();
    tutorial->_speedButton = bottom._speedButton;
    tutorial->_capacityButton = bottom._capacityButton;
    tutorial->_trainController = train;
    engine::Button* speed = bottom._speedButton.Get();
    tutorial->_steps = TutorialSteps(
        centre, speed != nullptr ? speed->GetGameObject().GetComponent<engine::RectTransform>() : nullptr);
    return tutorial;
}
} // namespace

// Creates the parts in the order their links require and returns the registry. The train is passed
// on to the tutorial alone; the panels and dialogs do not receive it.
Velmora::UIManager* LevelInterface::Build(engine::World& world, Velmora::TrainController* train)
{
    BuildSoundPlayer(world);

    engine::Canvas* hudCanvas = MakeCanvas(world, HudCanvasName, HudSortingOrder, nullptr);
    engine::GameObject* hud = &hudCanvas->GetGameObject();
    Velmora::TopPanel* top = BuildTopPanel(world, hud);
    Velmora::BottomPanel* bottom = BuildBottomPanel(world, hud);
    Velmora::WeightPanel* weight = BuildWeightPanel(world, hud);

    // Runs after BuildBottomPanel, whose buttons it reads. Its layer is fixed by the sorting
    // order, so being created after the heads-up canvas does not put it on top.
    BuildTutorial(world, train, *bottom);

    Velmora::ReloadLevelPopup* reload = BuildReloadPopup(world);
    Velmora::SettingsPopup* settings = BuildSettingsPopup(world);
    Velmora::WagonUpgradePopup* wagonUpgrade = BuildWagonUpgradePopup(world);

    engine::GameObject* registryObject = world.CreateGameObject("UIManager");
    auto* registry = registryObject->AddComponent<Velmora::UIManager>();
    registry->_weightPanel = weight;
    registry->_topPanel = top;
    registry->_bottomPanel = bottom;
    registry->_reloadLevelPopup = reload;
    registry->_wagonUpgradePopup = wagonUpgrade;

    // The top panel's settings button opens the settings dialog.
    auto* bindings = registryObject->AddComponent<SceneBindings>();
    // The handler keeps a reference that is checked at each tap rather than a raw pointer, so a
    // tap does nothing once the dialog is gone. The settings dialog is not stored in the registry
    // above; this handler is what links it to the top panel.
    const engine::Ref<Velmora::SettingsPopup> settingsRef = settings;
    bindings->joins.push_back(top->_settingsButton->OnClick.Join([settingsRef] {
        if (Velmora::SettingsPopup* popup = settingsRef.Get())
        {
            popup->Show();
        }
    }));
    return registry;
}

// Finds the canvas by its object name, so Build and this search must share HudCanvasName. The
// first match wins, and before Build has run the result is nullptr, which callers have to check.
engine::Canvas* LevelInterface::HudCanvas(engine::World& world)
{
    for (engine::Canvas* canvas : world.FindObjectsByType<engine::Canvas>())
    {
        if (canvas->GetGameObject().Name() == HudCanvasName)
        {
            return canvas;
        }
    }
    return nullptr;
}
} // namespace content
