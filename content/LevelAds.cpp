/*
 * Build makes the objects a level has from the start and gives the three bonus controllers the
 * templates for offers and entries that appear later. A template's build function takes the
 * current world, builds the visuals and fills in the new component's fields before returning it.
 * Small layout components handle what changes at run time: the stacking of entries, the placing of
 * the popup's buttons and the motion of the world offer. Build looks up the heads-up canvas and
 * the UIManager, so both should exist before it runs, though it goes on without either.
 */
#include "content/LevelAds.h"

#include "content/InterfaceBuilders.h"
#include "content/LevelInterface.h"
#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/ads/InterstitialAdLauncher.h"
#include "game/bonuses/ActiveAdBonusesUIController.h"
#include "game/bonuses/AdBonusPopup.h"
#include "game/bonuses/AdBonusStatusUI.h"
#include "game/bonuses/AdBonusUI.h"
#include "game/bonuses/AdBonusView.h"
#include "game/bonuses/AdBonusesManager.h"
#include "game/bonuses/AdBonusesUIController.h"
#include "game/interface/UIManager.h"

#include <string>

namespace content
{
namespace
{
using engine::Color;
using engine::Vector2;
using namespace LevelColours;

// palette (the colours shared with the level's other panels are in InterfaceBuilders.h)
constexpr Color WatchColour = Color::FromRgb(0x2FAE66);
constexpr Color CancelColour = Color::FromRgb(0x6B7390);
constexpr Color BarTrack = Color::FromRgb(0x0B1120);
constexpr Color BadgeColour = Color::FromRgb(0xD9534F);

// Reference units: the offers and the active-bonus panel stand below the top panel and the completion bar.
constexpr float SideColumnTop = LevelInterface::TopPanelHeight + 130.0f;

// Keeps the panel's entries in a column, in list order, whatever comes and goes.
class StackChildren final : public engine::Component
{
  public:
    // Distance from the top of one entry to the top of the next, so it includes the entry's own
    // height: 136 with entries 120 high leaves a gap of 16.
    float spacing = 0.0f;

    // Positions are worked out afresh on each pass, so nothing has to report that an entry was
    // added, hidden or removed.
    void LateUpdate() override
    {
        // Entries hang from the top, so y runs downwards. With spacing 136 and three children, the
        // second of them hidden, the first gets 0 and the third gets -136.
        float y = 0.0f;
        for (engine::Transform* child : GetTransform().Children())
        {
            engine::GameObject& object = child->GetGameObject();
            // An object waiting to be destroyed can still be in the child list; without this check
            // it would hold its slot open.
            if (!object.ActiveSelf() || object.IsDestroyPending())
            {
                continue;
            }
            if (auto* rect = object.GetComponent<engine::RectTransform>())
            {
                // Writes x as well as y, so a sideways offset given to an entry elsewhere would
                // not last.
                rect->anchoredPosition = {0.0f, y};
            }
            // Reached for each active child, so one without a RectTransform isn't moved but still
            // uses up a slot.
            y -= spacing;
        }
    }
};

// The dialog's two buttons stand side by side; a lone one (an entry's "Close") moves to the middle.
class PairedButtons final : public engine::Component
{
  public:
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> right;
    // Half the distance between the two button positions: 190 puts them 380 apart, which leaves 40
    // between buttons 340 wide.
    float offset = 0.0f;

    void LateUpdate() override
    {
        engine::RectTransform* first = left.Get();
        engine::RectTransform* second = right.Get();
        // Both buttons are needed to tell a pair from a lone one, so nothing moves while either
        // reference gives null.
        if (first == nullptr || second == nullptr)
        {
            return;
        }
        // Looks at each button's own active flag, so hiding the dialog around them doesn't count
        // as hiding a button.
        const bool both = first->GetGameObject().ActiveSelf() && second->GetGameObject().ActiveSelf();
        // Only x changes; the height set by the builder stays. When one button is hidden both go
        // to 0, so there is no need to know which one is left.
        first->anchoredPosition.x = both ? -offset : 0.0f;
        second->anchoredPosition.x = both ? offset : 0.0f;
    }
};

// The world offer floats up and down above its cell.
class OfferBob final : public engine::Component
{
  public:
    engine::Ref<engine::Transform> model;

    // The model is assigned after this component is added, so it is read here and not on waking.
    // The tweens move the model alone; the trigger box sits on the root and stays in place.
    void Start() override
    {
        if (engine::Transform* bobbing = model.Get())
        {
            // The target is taken from the height the model has now: starting at 1.0 it rises to
            // 1.25. Yoyo then plays the move backwards, so one full rise and fall takes 1.6
            // seconds, repeated without end.
            engine::Tweens::LocalMoveY(*bobbing, bobbing->LocalPosition().y + 0.25f, 0.8f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            // A full turn ends in the orientation it began with, so the restart doesn't show, and
            // the linear ease keeps the speed even across it. Beyond360 is needed because the
            // target is a whole turn, which would otherwise amount to no rotation.
            engine::Tweens::LocalRotate(*bobbing, {0.0f, 360.0f, 0.0f}, 4.0f, engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
        }
    }
};

// The icon tile of an offer or an entry: a coloured square with the bonus's symbol.
void IconTile(engine::World& world, engine::GameObject* parent, Vector2 anchor, Vector2 position, float size,
              engine::Ref<engine::Image>& icon, engine::Ref<engine::Text>& symbol)
{
    // The tile and symbol are neutral here; the caller's component gets references to both through
    // the last two parameters, so it can set the look of its bonus later.
    engine::Image* tile = Box(world, "Icon", parent, Color::White(), anchor, position, {size, size});
    // The font size is 45% of the tile, cut to a whole number: a tile of 150 gives 67 and one of
    // 96 gives 43.
    engine::Text* mark = Label(world, "Symbol", &tile->GetGameObject(), "", static_cast<int>(size * 0.45f), Ink,
                               {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    icon = tile;
    symbol = mark;
}

engine::Template<Velmora::AdBonusView> WorldOfferTemplate()
{
    // Both materials are made once per template and captured, so the offers built from it share
    // them.
    auto box = engine::Material::Create("BonusBox", Color::FromRgb(0xE84A8A));
    auto ribbon = engine::Material::Create("BonusRibbon", GoldColour);
    return {"AdBonusView", [box, ribbon](engine::GameObject& root) -> Velmora::AdBonusView* {
                root.SetTag("AdBonus");
                auto* collider = root.AddComponent<engine::BoxCollider>();
                collider->isTrigger = true;
                collider->size = {1.2f, 2.0f, 1.2f};
                // Half the box's height, so the trigger stands on the root's origin and covers y
                // from 0 to 2.
                collider->center = {0.0f, 1.0f, 0.0f};
                // Read when an offer is built, not when the template is made, so the offer's parts
                // go into the world that is current at that moment.
                engine::World& world = *engine::World::Current();
                engine::GameObject* model = world.CreateGameObject("Model");
                model->GetTransform().SetParent(&root.GetTransform(), false);
                model->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
                // The parts below are given in model units, before this scale. The 0.6 box comes
                // out 0.9 wide, and its underside is 1.0 - 0.45 = 0.55 above the root.
                model->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
                const auto part = [&world, model](const char* name, const engine::MaterialPtr& material,
                                                  engine::Vector3 position, engine::Vector3 scale) {
                    engine::GameObject* piece = world.CreateGameObject(name);
                    piece->GetTransform().SetParent(&model->GetTransform(), false);
                    piece->GetTransform().SetLocalPosition(position);
                    piece->GetTransform().SetLocalScale(scale);
                    piece->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cube, material);
                };
                part("Box", box, {0.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 0.6f});
                // The box ends at 0.3 and the lid starts at 0.28, so they overlap slightly and no
                // gap shows between them.
                part("Lid", box, {0.0f, 0.34f, 0.0f}, {0.7f, 0.12f, 0.7f});
                // The ribbons stand 0.02 proud of the box's sides, and of the lid's top at 0.40,
                // so their faces don't coincide with the box's and flicker. The lid is wider and
                // hides them at its own sides.
                part("RibbonX", ribbon, {0.0f, 0.05f, 0.0f}, {0.64f, 0.74f, 0.14f});
                part("RibbonZ", ribbon, {0.0f, 0.05f, 0.0f}, {0.14f, 0.74f, 0.64f});
                part("Bow", ribbon, {0.0f, 0.48f, 0.0f}, {0.22f, 0.16f, 0.22f});
                root.AddComponent<OfferBob>()->model = &model->GetTransform();
                return root.AddComponent<Velmora::AdBonusView>();
            }};
}

engine::Template<Velmora::BaseAdBonusUI> InterfaceOfferTemplate()
{
    return {"AdBonusUI", [](engine::GameObject& root) -> Velmora::BaseAdBonusUI* {
                engine::World& world = *engine::World::Current();
                auto* rect = root.AddComponent<engine::RectTransform>();
                // Sits at the top left of the controller's area, which Build gives the same 190 by
                // 230 size, so one offer fills it.
                Place(rect, {0.0f, 1.0f}, {0.0f, 0.0f}, {190.0f, 230.0f}, {0.0f, 1.0f});
                auto* face = root.AddComponent<engine::Image>();
                face->color = PanelColour;
                // The face has to catch touches for the button on the same object to be pressed.
                face->raycastTarget = true;
                auto* button = root.AddComponent<engine::Button>();
                auto* offer = root.AddComponent<Velmora::AdBonusUI>();
                // The tile covers 20 to 170 units below the top edge. The badge covers 178 to 222,
                // which leaves 8 between them and 8 under the badge.
                IconTile(world, &root, {0.5f, 1.0f}, {0.0f, -95.0f}, 150.0f, offer->_icon, offer->_iconSymbol);
                engine::Image* badge =
                    Box(world, "Badge", &root, BadgeColour, {0.5f, 0.0f}, {0.0f, 30.0f}, {150.0f, 44.0f});
                Label(world, "Caption", &badge->GetGameObject(), "FREE", 32, Cream, {0.5f, 0.5f}, {0.0f, 0.0f},
                      {150.0f, 44.0f});
                offer->_button = button;
                return offer;
            }};
}

engine::Template<Velmora::BaseAdBonusUI> ActiveEntryTemplate()
{
    return {"AdBonusStatusUI", [](engine::GameObject& root) -> Velmora::BaseAdBonusUI* {
                engine::World& world = *engine::World::Current();
                auto* rect = root.AddComponent<engine::RectTransform>();
                // The zero position is only a start: StackChildren on the panel rewrites it
                // according to the entry's place in the column.
                Place(rect, {1.0f, 1.0f}, {0.0f, 0.0f}, {300.0f, 120.0f}, {1.0f, 1.0f});
                auto* face = root.AddComponent<engine::Image>();
                face->color = PanelColour;
                face->raycastTarget = true;
                auto* button = root.AddComponent<engine::Button>();
                auto* entry = root.AddComponent<Velmora::AdBonusStatusUI>();
                // The tile spans x from 12 to 108, and the timer and its bar begin to the right of
                // that, at 115 and 118.
                IconTile(world, &root, {0.0f, 0.5f}, {60.0f, 0.0f}, 96.0f, entry->_icon, entry->_iconSymbol);
                entry->_timerText =
                    Label(world, "Timer", &root, "00:00", 48, Cream, {0.0f, 0.5f}, {200.0f, 14.0f}, {170.0f, 60.0f});
                engine::Image* track =
                    Box(world, "TimerTrack", &root, BarTrack, {0.0f, 0.5f}, {200.0f, -36.0f}, {164.0f, 22.0f});
                engine::Image* bar = Box(world, "TimerBar", &track->GetGameObject(), GoldColour, {0.5f, 0.5f},
                                         {0.0f, 0.0f}, {164.0f, 22.0f});
                // A filled image shows a share of itself set by its fill amount, so the bar can
                // run down over the track while its rectangle keeps the track's full size.
                bar->type = engine::ImageType::Filled;
                bar->fillMethod = engine::FillMethod::Horizontal;
                entry->_timerBar = bar;
                entry->_button = button;
                return entry;
            }};
}

void BuildCountdown(engine::World& world)
{
    engine::Canvas* canvas = MakeCanvas(world, "InterstitialAdLauncher", LevelAds::CountdownSortingOrder, nullptr);
    engine::GameObject* root = &canvas->GetGameObject();
    // Built before the label so that it is drawn behind it. It is 20 units larger each way, which
    // leaves a margin of 10 around the label.
    Box(world, "Backing", root, PillColour, {0.5f, 0.5f}, {0.0f, 120.0f}, {980.0f, 200.0f});
    engine::Text* label = Label(world, "Label", root, "AD WILL START IN 3", 84, GoldColour, {0.5f, 0.5f},
                                {0.0f, 120.0f}, {960.0f, 180.0f});
    // Added last: it hides its object as it wakes, after the label and backing are built under it.
    auto* launcher = root->AddComponent<Velmora::InterstitialAdLauncher>();
    launcher->_adText = label;
}

Velmora::AdBonusPopup* BuildPopup(engine::World& world)
{
    // Wide enough for the longest offer's line ("Increase wagon strength by 100% for 60 seconds").
    const Vector2 size{960.0f, 780.0f};
    const Dialog dialog = BuildDialog(world, "AdBonusPopup", LevelInterface::PopupSortingOrder, size, "");
    engine::GameObject* root = dialog.root;
    engine::GameObject* cardObject = &dialog.content->GetGameObject();
    engine::Text* description =
        Label(world, "Description", cardObject, "", 40, Ink, {0.5f, 0.5f}, {0.0f, 60.0f}, {size.x - 60.0f, 260.0f});
    // MakeButton writes the caption's text object here through its last argument. Only the cancel
    // button asks for it, because the popup keeps a reference to that caption.
    engine::Text* cancelCaption = nullptr;
    engine::Button* collect = MakeButton(world, "CollectButton", cardObject, LevelAds::CollectCaption, WatchColour,
                                         {0.5f, 0.0f}, {-190.0f, 120.0f}, {340.0f, 150.0f}, 60);
    engine::Button* cancel = MakeButton(world, "CancelButton", cardObject, "Cancel", CancelColour, {0.5f, 0.0f},
                                        {190.0f, 120.0f}, {340.0f, 150.0f}, 60, &cancelCaption);
    auto* pair = root->AddComponent<PairedButtons>();
    pair->left = collect->GetGameObject().GetComponent<engine::RectTransform>();
    pair->right = cancel->GetGameObject().GetComponent<engine::RectTransform>();
    // Has to agree with the -190 and 190 the buttons are built at, otherwise they would jump when
    // PairedButtons first runs.
    pair->offset = 190.0f;
    auto* popup = root->AddComponent<Velmora::AdBonusPopup>();
    popup->_titleText = dialog.title;
    popup->_descriptionText = description;
    popup->_cancelButtonText = cancelCaption;
    popup->_cancelButton = cancel;
    popup->_collectButton = collect;
    popup->_canvasGroup = dialog.group;
    popup->_contentRect = dialog.content;
    return popup;
}
} // namespace

const std::map<Velmora::AdBonusType, Velmora::BonusIcon>& LevelAds::Icons()
{
    // Built on the first call and kept for the rest of the run, so callers can hold the reference.
    // The map has no fallback entry, so a new bonus type needs its own line here.
    static const std::map<Velmora::AdBonusType, Velmora::BonusIcon> icons{
        {Velmora::AdBonusType::SpeedBoost, {Color::FromRgb(0x3CC8F0), ">>"}},
        {Velmora::AdBonusType::StrengthBoost, {Color::FromRgb(0xF05A4A), "x2"}},
        {Velmora::AdBonusType::InstantGold, {GoldColour, "G"}},
        {Velmora::AdBonusType::FreeCart, {Color::FromRgb(0xA77BF0), "+1"}},
        {Velmora::AdBonusType::TripleIncome, {Color::FromRgb(0x4CD07D), "x3"}},
    };
    return icons;
}

void LevelAds::Build(engine::World& world)
{
    BuildCountdown(world);

    auto* worldOffers = world.CreateGameObject("AdBonusesManager")->AddComponent<Velmora::AdBonusesManager>();
    worldOffers->_bonusViewTemplate = WorldOfferTemplate();
    worldOffers->_minSpawnIntervalTime = WorldOfferMinWait;
    worldOffers->_maxSpawnIntervalTime = WorldOfferMaxWait;

    engine::Canvas* hud = LevelInterface::HudCanvas(world);
    // With no heads-up canvas the offer area and the panel are still built, with a null parent.
    engine::GameObject* hudObject = hud != nullptr ? &hud->GetGameObject() : nullptr;

    engine::RectTransform* offerArea = Element(world, "AdBonusesUIController", hudObject);
    // The offset is negative because y points up from the top anchor. The panel on the right
    // mirrors this place, with the same 24 unit margin and the same top.
    Place(offerArea, {0.0f, 1.0f}, {24.0f, -SideColumnTop}, {190.0f, 230.0f}, {0.0f, 1.0f});
    auto* interfaceOffers = offerArea->GetGameObject().AddComponent<Velmora::AdBonusesUIController>();
    // Both interface controllers have a field of this name, but they hold different things: here
    // the offer to tap, on the panel below the entry of a running bonus.
    interfaceOffers->_adBonusStatusUITemplate = InterfaceOfferTemplate();
    interfaceOffers->_adBonusSprites = Icons();
    interfaceOffers->_minSpawnIntervalTime = InterfaceOfferMinWait;
    interfaceOffers->_maxSpawnIntervalTime = InterfaceOfferMaxWait;

    engine::RectTransform* panelArea = Element(world, "ActiveAdBonusesUIController", hudObject);
    Place(panelArea, {1.0f, 1.0f}, {-24.0f, -SideColumnTop}, {300.0f, 400.0f}, {1.0f, 1.0f});
    auto* panel = panelArea->GetGameObject().AddComponent<Velmora::ActiveAdBonusesUIController>();
    panel->_adBonusStatusUITemplate = ActiveEntryTemplate();
    panel->_adBonusSprites = Icons();
    // Sits on the same object the entries are expected under, since it moves direct children only.
    // Three entries end at 272 + 120 = 392, just inside the area's height of 400.
    panelArea->GetGameObject().AddComponent<StackChildren>()->spacing = 136.0f;

    Velmora::AdBonusPopup* popup = BuildPopup(world);
    // The search happens once, now, so a UIManager added later would not learn of the popup.
    // Without one the popup exists but is not registered.
    if (auto* registry = world.FindFirstObjectByType<Velmora::UIManager>())
    {
        registry->_adBonusPopup = popup;
    }
}
} // namespace content
