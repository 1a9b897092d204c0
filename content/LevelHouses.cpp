/*
 * Describes a level's two houses as templates and hands them to the grid through Configure, which
 * has to run before the grid places a house. Both start from the same body, a trigger box on the
 * root with a simple model under it, and differ in their materials. The sell house adds a coin
 * sign and a coin burst; the shop adds a world-space canvas with the price and the purchase bar.
 * In both, the house component is added last, when the parts its fields point to already exist.
 */
#include "content/LevelHouses.h"

#include "content/InterfaceBuilders.h"
#include "content/LevelTrain.h"
#include "content/SceneBuilders.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/grid/GridManager.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/interface/ProgressBar.h"

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Vector3;

// Constructing one of these creates six new materials through the initialisers. Copying one, as
// the build functions' captures do, copies only the pointers, so houses from one template share
// their materials.
struct HouseMaterials
{
    MaterialPtr sellHouse = engine::Material::Create("SellHouse", Color::FromRgb(0xF2C14E));
    MaterialPtr shop = engine::Material::Create("WagonShop", Color::FromRgb(0x4E9DF2));
    MaterialPtr sellRoof = engine::Material::Create("SellHouseRoof", Color::FromRgb(0xE0893A));
    MaterialPtr shopRoof = engine::Material::Create("WagonShopRoof", Color::FromRgb(0x2F5FA8));
    MaterialPtr door = engine::Material::Create("Door", SceneColours::DarkWood);
    MaterialPtr gold = engine::Material::Create("Gold", SceneColours::Gold);
};

// The house's trigger and its model (walls, roof, door). Returns the model.
engine::GameObject* HouseBody(engine::GameObject& root, const MaterialPtr& walls, const MaterialPtr& roof,
                              const HouseMaterials& m)
{
    // Two cells across the track and the track's length along it, centred on the house: it reaches over the
    // adjacent rail column, and holds a locomotive within about 2.7 cells of the house's row.
    AddBox(root, {2.0f, 1.0f, 4.6f}, true);
    engine::GameObject* model = Holder(root, "Model");
    Part(*model, "Walls", MeshKind::Cube, walls, {0.0f, 0.0f, 0.0f}, {0.9f, 0.9f, 0.9f});
    // The walls end at 0.45 and the roof, 0.5 high around 0.7, starts there, so the two meet
    // without a gap.
    Part(*model, "Roof", MeshKind::Wedge, roof, {0.0f, 0.7f, 0.0f}, {1.0f, 0.5f, 1.0f});
    // Reaches from 0.44 to 0.48 in z while the wall's face is at 0.45, so the door is set into the
    // wall and stands out by 0.03.
    Part(*model, "Door", MeshKind::Cube, m.door, {0.0f, -0.15f, 0.46f}, {0.3f, 0.5f, 0.04f});
    return model;
}

// The canvas rises from its height above the house, so it never covers the house or the locomotive beside it.
void PlaceAbove(engine::GameObject& canvasObject, engine::RectTransform& rect, float width, float height)
{
    // In canvas units, before the scale below: the shop's 180 by 110 becomes 2.7 by 1.65 in the
    // house's own units.
    rect.sizeDelta = {width, height};
    rect.pivot = {0.5f, 0.0f};
    canvasObject.GetTransform().SetLocalPosition({0.0f, LevelHouses::CanvasHeight, 0.0f});
    // One canvas unit is 1.5 cm: readable from the camera's usual distance.
    canvasObject.GetTransform().SetLocalScale({0.015f, 0.015f, 0.015f});
}
} // namespace

engine::Template<Velmora::SellHouse> LevelHouses::SellHouseTemplate()
{
    // Made once per template, outside the build function, and not again for each house.
    const HouseMaterials m;
    return {"SellHouse", [m](engine::GameObject& root) {
                engine::GameObject* model = HouseBody(root, m.sellHouse, m.sellRoof, m);
                // A coin sign on the roof tells the sell house apart from the shop.
                engine::GameObject* sign =
                    Part(*model, "CoinSign", MeshKind::Cylinder, m.gold, {0.0f, 1.05f, 0.0f}, {0.4f, 0.06f, 0.4f});
                // A quarter turn about x stands the disc on its edge, so its flat face looks along
                // z, the axis the door faces.
                sign->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
                engine::GameObject* effectObject = Holder(root, "CoinVFX");
                effectObject->GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
                auto* effect = effectObject->AddComponent<engine::ParticleEffect>();
                // Keeps the burst from going off as soon as the house appears; the house gets the
                // effect below and can play it when coins are due.
                effect->playOnActivation = false;
                effect->burstCount = 30;
                effect->coneAngle = 40.0f;
                effect->startSpeed = 4.0f;
                // Coins big enough to read as a shower from the camera's distance.
                effect->startSize = 0.22f;
                effect->startColor = SceneColours::Gold;
                // The alpha of 0 lets the coins fade out over their life instead of vanishing at
                // full strength.
                effect->endColor = Color{1.0f, 0.83f, 0.3f, 0.0f};

                auto* house = root.AddComponent<Velmora::SellHouse>();
                house->SetModel(&model->GetTransform());
                house->_coinVFX = effect;
                house->_coinTemplate = LevelTrain::CoinTemplate();
                house->_coinSFX = engine::ClipLibrary::Get("coin");
                house->_continuousSellInterval = ContinuousSellInterval;
                return house;
            }};
}

engine::Template<Velmora::UpgradeHouse> LevelHouses::UpgradeHouseTemplate()
{
    const HouseMaterials m;
    return {"UpgradeHouse", [m](engine::GameObject& root) {
                engine::GameObject* model = HouseBody(root, m.shop, m.shopRoof, m);
                engine::World& world = root.GetWorld();

                // The price stays in view; the bar above it shows only while a purchase runs.
                engine::RectTransform* canvasRect = Element(world, "ShopCanvas", &root);
                // The canvas is a child of the root and not of the model, so moving or scaling the
                // model leaves the price and the bar alone.
                engine::GameObject& canvasObject = canvasRect->GetGameObject();
                canvasObject.AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
                PlaceAbove(canvasObject, *canvasRect, 180.0f, 110.0f);

                engine::Image* plate = MakeImage(world, "PricePlate", &canvasObject, Color{0.12f, 0.14f, 0.2f, 0.9f});
                engine::RectTransform* plateRect = plate->GetRectTransform();
                plateRect->anchorMin = {0.0f, 0.0f};
                plateRect->anchorMax = {1.0f, 0.0f};
                plateRect->pivot = {0.5f, 0.0f};
                // With the anchors spread from 0 to 1 in x, a width of 0 means the full canvas
                // width. The plate takes the bottom 56 units and the bar the top 44, which leaves
                // 10 between them in a canvas 110 high.
                plateRect->sizeDelta = {0.0f, 56.0f};
                engine::Image* coin = MakeImage(world, "CoinIcon", &plate->GetGameObject(), SceneColours::Gold);
                engine::RectTransform* coinRect = coin->GetRectTransform();
                coinRect->anchorMin = coinRect->anchorMax = {0.0f, 0.5f};
                coinRect->pivot = {0.0f, 0.5f};
                coinRect->anchoredPosition = {16.0f, 0.0f};
                coinRect->sizeDelta = {36.0f, 36.0f};
                engine::Text* price = MakeText(world, "Price", &plate->GetGameObject(), "25", 42);
                Stretch(*price->GetRectTransform());
                // Right of the coin icon.
                price->GetRectTransform()->sizeDelta = {-40.0f, 0.0f};
                // Taking 40 off the width and moving the centre 20 to the right keeps the right
                // edge where it was and shifts only the left one: the text area runs from 40 to
                // 180.
                price->GetRectTransform()->anchoredPosition = {20.0f, 0.0f};
                price->color = Color::FromRgb(0xFFE9A8);

                engine::RectTransform* barRect = Element(world, "ProgressBar", &canvasObject);
                barRect->anchorMin = {0.0f, 1.0f};
                barRect->anchorMax = {1.0f, 1.0f};
                barRect->pivot = {0.5f, 1.0f};
                barRect->sizeDelta = {0.0f, 44.0f};
                // The group is on the bar's own object and not on the canvas, so fading it hides
                // the back and fill while the price stays visible.
                auto* group = barRect->GetGameObject().AddComponent<engine::CanvasGroup>();
                engine::Image* back = MakeImage(world, "Back", &barRect->GetGameObject(), SceneColours::Slate);
                Stretch(*back->GetRectTransform());
                engine::Image* fill = MakeImage(world, "Fill", &barRect->GetGameObject(), Color::FromRgb(0x6BCB5A));
                Stretch(*fill->GetRectTransform());
                // An inset of 5 on each side, so the back shows as a frame around the fill: 170 by
                // 34 inside 180 by 44.
                fill->GetRectTransform()->sizeDelta = {-10.0f, -10.0f};
                fill->type = engine::ImageType::Filled;
                fill->fillMethod = engine::FillMethod::Horizontal;
                // A house begins with no purchase under way, so the bar starts empty.
                fill->SetFillAmount(0.0f);
                auto* bar = barRect->GetGameObject().AddComponent<Velmora::ProgressBar>();
                bar->fillImage = fill;
                bar->_canvasGroup = group;

                auto* house = root.AddComponent<Velmora::UpgradeHouse>();
                // Only the model's transform is passed, so the trigger box on the root is outside
                // whatever the house does with its model.
                house->SetModel(&model->GetTransform());
                house->_buyWagonTimeSecond = BuyWagonTimeSecond;
                house->_progressBar = bar;
                house->_costText = price;
                return house;
            }};
}

void LevelHouses::Configure(Velmora::GridManager& grid)
{
    // Each call builds new templates with their own materials, so calling Configure again replaces
    // what the grid had, and houses already placed are not changed by it.
    grid.SellHouseTemplate = SellHouseTemplate();
    grid.UpgradeHouseTemplate = UpgradeHouseTemplate();
}
} // namespace content
