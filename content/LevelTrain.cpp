/*
 * Assembles the level's train from primitive meshes and connects its components through direct
 * pointers. Build makes the locomotive, the wagon chain and the two fixed wagons as separate world
 * objects, then hands their components to the train controller and, if the world has one, to the
 * game manager. Unit wagons and coins are described by templates instead: a stored function fills
 * the root object it is given and returns the component or transform the caller wants. Each root
 * carries the logic and a child called Model carries the meshes, except for the coin, whose disc
 * hangs straight from its root.
 */
#include "content/LevelTrain.h"

#include "content/InterfaceBuilders.h"
#include "content/SceneBuilders.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/grid/GridNames.h"
#include "game/train/GoldStack.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceStack.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/UnitWagon.h"
#include "game/train/WagonManager.h"

#include <string>
#include <utility>

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Vector3;

// Constructing one calls Material::Create for all six members, so a builder makes one set and
// reuses it for all its parts.
struct TrainMaterials
{
    MaterialPtr locomotive = engine::Material::Create("Locomotive", Color::FromRgb(0xD9423B));
    MaterialPtr cabin = engine::Material::Create("Cabin", SceneColours::Slate);
    MaterialPtr wood = engine::Material::Create("Wood", Color::FromRgb(0x9A6A3F));
    MaterialPtr gold = engine::Material::Create("Gold", SceneColours::Gold);
    MaterialPtr steel = engine::Material::Create("Steel", SceneColours::Steel);
    MaterialPtr wheel = engine::Material::Create("Wheel", Color::FromRgb(0x222222));
};

// A burst of sparks, played by code only.
engine::ParticleEffect* Burst(engine::GameObject& parent, std::string name, Color color, int count)
{
    engine::GameObject* holder = Holder(parent, std::move(name));
    auto* effect = holder->AddComponent<engine::ParticleEffect>();
    effect->playOnActivation = false;
    effect->burstCount = count;
    effect->coneAngle = 180.0f;
    effect->startSpeed = 2.5f;
    effect->startSize = 0.12f;
    effect->gravity = 4.0f;
    effect->startColor = color;
    // Keeps the start colour and takes only alpha to zero, so the sparks fade out without changing
    // hue.
    effect->endColor = Color{color.r, color.g, color.b, 0.0f};
    return effect;
}

// Four dark wheels under a wagon's bed.
void Wheels(engine::GameObject& model, const MaterialPtr& material)
{
    // The bed spans y -0.39 to -0.27 and a wheel 0.22 across centred at -0.42 reaches up to -0.31,
    // so the wheels overlap the bed slightly and show no gap.
    for (const float x : {-0.3f, 0.3f})
    {
        for (const float z : {-0.35f, 0.35f})
        {
            engine::GameObject* wheel =
                Part(model, "Wheel", MeshKind::Cylinder, material, {x, -0.42f, z}, {0.22f, 0.06f, 0.22f});
            // The cylinder's axis is its local y; a quarter turn about z lays it along x like an
            // axle, and the 0.06 scale becomes the wheel's width.
            wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
    }
}

// The level number floating above a unit wagon: a world-space label, 1 canvas unit = 1 cm.
engine::Text* LevelLabel(engine::GameObject& wagon)
{
    engine::World& world = wagon.GetWorld();
    engine::RectTransform* canvasRect = Element(world, "LevelLabel", &wagon);
    engine::GameObject& canvasObject = canvasRect->GetGameObject();
    auto* canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // At the 0.01 scale set below, 90 by 60 units come to a plate 0.9 wide and 0.6 high in the
    // wagon's space.
    canvasRect->sizeDelta = {90.0f, 60.0f};
    canvasObject.GetTransform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    canvasObject.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::Image* plate = MakeImage(world, "Plate", &canvasObject, Color{0.12f, 0.14f, 0.2f, 0.85f});
    Stretch(*plate->GetRectTransform());
    // Starts at "1" to agree with the body, which starts with the first level material.
    engine::Text* label = MakeText(world, "Level", &canvasObject, "1", 46);
    Stretch(*label->GetRectTransform());
    return label;
}
} // namespace

const std::vector<MaterialPtr>& LevelTrain::LevelMaterials()
{
    // The list is made on the first call and kept in a static, so later calls return the same
    // materials and the returned reference stays valid after the call.
    static const std::vector<MaterialPtr> materials = [] {
        // Order matters: index 0 is level 1, so inserting a colour shifts the look of the levels
        // after it.
        const std::uint32_t colours[] = {0x7CC46A, 0x4E9DF2, 0xA66BE0, 0xF2994E, 0xE0506B,
                                         0x3CC7B8, 0xF27ECB, 0xFFD34D, 0x8E5A3C, 0xF4F4F4};
        std::vector<MaterialPtr> made;
        int level = 1;
        for (const std::uint32_t colour : colours)
        {
            // The post-increment names the materials UnitWagon_1 to UnitWagon_10, one above their
            // index in the list.
            made.push_back(engine::Material::Create("UnitWagon_" + std::to_string(level++), Color::FromRgb(colour)));
        }
        return made;
    }();
    return materials;
}

engine::Template<Velmora::UnitWagon> LevelTrain::UnitWagonTemplate()
{
    const TrainMaterials m;
    // The function outlives this call inside the template, so it holds the materials by value; a
    // reference to the local set would dangle.
    return {"UnitWagon", [m](engine::GameObject& root) {
                root.SetTag(Velmora::ObjectTag::UnitWagon);
                // Half as wide as 1.2: reaches the block trigger on the cell beside the track.
                AddBox(root, {1.2f, 0.6f, 1.0f}, true);
                // Kinematic, so the wagon goes where its transform is put instead of being pushed
                // by forces or gravity.
                root.AddComponent<engine::Rigidbody>()->isKinematic = true;
                engine::GameObject* model = Holder(root, "Model");
                Part(*model, "Bed", MeshKind::Cube, m.cabin, {0.0f, -0.33f, 0.0f}, {0.62f, 0.12f, 1.05f});
                engine::GameObject* body = Part(*model, "Body", MeshKind::Cube, LevelMaterials().front(),
                                                {0.0f, -0.1f, 0.0f}, {0.56f, 0.34f, 0.9f});
                // Two drills facing the blocks on either side.
                for (const float side : {-1.0f, 1.0f})
                {
                    // The body's sides are at 0.28 from the middle, so a drill centred at 0.38
                    // sticks out beyond them.
                    engine::GameObject* drill = Part(*model, "Drill", MeshKind::Cylinder, m.steel,
                                                     {side * 0.38f, -0.1f, 0.0f}, {0.14f, 0.14f, 0.14f});
                    drill->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
                }
                Wheels(*model, m.wheel);
                auto* animator = root.AddComponent<engine::Animator>();
                animator->AddBool("IsIdle", true);
                // The fields are filled after AddComponent returns, so nothing the component does
                // while it is being added can rely on them.
                auto* wagon = root.AddComponent<Velmora::UnitWagon>();
                // Only the Model child is passed: animating it leaves the collider, the label and
                // the effects, which hang from the root, in place.
                wagon->_model = &model->GetTransform();
                wagon->_bodyRenderer = body->GetComponent<engine::MeshRenderer>();
                wagon->_levelMaterials = LevelMaterials();
                wagon->_levelText = LevelLabel(root);
                wagon->_animator = animator;
                wagon->_spawnVFX = Burst(root, "SpawnVFX", Color::FromRgb(0xFFFFFF), 16);
                wagon->_levelUpVFX = Burst(root, "LevelUpVFX", SceneColours::Gold, 28);
                wagon->_spawnSFX = engine::ClipLibrary::Get("spawn");
                wagon->_levelUpSFX = engine::ClipLibrary::Get("level_up");
                return wagon;
            }};
}

engine::Template<engine::Transform> LevelTrain::CoinTemplate()
{
    const MaterialPtr gold = TrainMaterials{}.gold;
    return {"Coin", [gold](engine::GameObject& root) -> engine::Transform* {
                // The disc's flat side lies in the root's x-y plane, so the pile's (90, 0, 0) lays it flat; the
                // pile shrinks a landed coin to its own scale.
                root.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
                // Under the root's 0.3 scale the disc is 0.3 across, and its 0.18 height scale
                // comes to 0.054.
                engine::GameObject* disc =
                    Part(root, "Disc", MeshKind::Cylinder, gold, Vector3::Zero(), {1.0f, 0.18f, 1.0f});
                disc->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
                // A coin has no component of its own, so the template's result is the root's
                // transform.
                return &root.GetTransform();
            }};
}

// The controller is added early but filled in last, once the chain, both wagons and the wagon
// template exist. Call this after the GameManager has been created: if none is found, the links at
// the end are skipped silently and the train is still returned.
Velmora::TrainController* LevelTrain::Build(engine::World& world)
{
    const TrainMaterials m;
    engine::GameObject* locomotive = world.CreateGameObject("Locomotive");
    locomotive->SetTag(Velmora::ObjectTag::Locomotive);
    // Reaches 0.25 to each side, against 0.6 for a unit wagon's trigger.
    AddBox(*locomotive, {0.5f, 0.5f, 0.8f}, true);
    locomotive->AddComponent<engine::Rigidbody>()->isKinematic = true;
    engine::GameObject* model = Holder(*locomotive, "Model");
    Part(*model, "Body", MeshKind::Cube, m.locomotive, {0.0f, -0.2f, 0.05f}, {0.6f, 0.4f, 1.0f});
    // The cabin sits at negative z and the chimney at positive z, so the locomotive faces +z.
    Part(*model, "Cabin", MeshKind::Cube, m.cabin, {0.0f, 0.1f, -0.25f}, {0.55f, 0.4f, 0.4f});
    Part(*model, "Chimney", MeshKind::Cylinder, m.cabin, {0.0f, 0.1f, 0.35f}, {0.16f, 0.35f, 0.16f});
    engine::GameObject* foamObject = Holder(*locomotive, "Steam");
    foamObject->GetTransform().SetLocalPosition({0.0f, 0.35f, 0.35f});
    auto* foam = foamObject->AddComponent<engine::ParticleEffect>();
    foam->playOnActivation = false;
    foam->looping = true;
    // No burst, only a steady stream: 18 particles a second is one about every 0.056 seconds.
    foam->burstCount = 0;
    foam->emissionRate = 18.0f;
    // Negative gravity makes the steam rise, where the positive value in Burst makes sparks fall.
    foam->gravity = -1.5f;
    foam->startSpeed = 1.0f;
    foam->startSize = 0.18f;
    auto* movement = locomotive->AddComponent<Velmora::TrainGridMovement>();
    // This is the root, not the Model child given to the controller below, so moving it carries
    // the collider, the steam and the meshes together.
    movement->_modelTransform = &locomotive->GetTransform();
    auto* train = locomotive->AddComponent<Velmora::TrainController>();

    engine::GameObject* chainObject = world.CreateGameObject("WagonManager");
    auto* chain = chainObject->AddComponent<Velmora::WagonManager>();
    chain->_locomotive = &locomotive->GetTransform();
    // Taken between wagon centres, 1.5 leaves 0.4 free between two beds 1.1 long.
    chain->_wagonSpacing = WagonSpacing;
    chain->_movementLerpModifier = WagonLerp;
    chain->_rotationLerpModifier = WagonLerp;

    // Both wagons' roots stay unscaled: their load and pile scale their own pieces.
    const auto wagon = [&](const char* name, const MaterialPtr& side) {
        // Created at the top level of the world and not under the locomotive, so it doesn't
        // inherit the locomotive's movement.
        engine::GameObject* object = world.CreateGameObject(name);
        engine::GameObject* body = Holder(*object, "Model");
        Part(*body, "Bed", MeshKind::Cube, m.cabin, {0.0f, -0.33f, 0.0f}, {0.64f, 0.12f, 1.1f});
        // The panel spans x -0.32 to -0.26: its outer face is flush with the 0.64 wide bed, and
        // the 0.52 wide end panels fit exactly between the two sides.
        Part(*body, "SideL", MeshKind::Cube, side, {-0.29f, -0.12f, 0.0f}, {0.06f, 0.32f, 1.05f});
        Part(*body, "SideR", MeshKind::Cube, side, {0.29f, -0.12f, 0.0f}, {0.06f, 0.32f, 1.05f});
        Part(*body, "Front", MeshKind::Cube, side, {0.0f, -0.12f, 0.5f}, {0.52f, 0.32f, 0.06f});
        Part(*body, "Back", MeshKind::Cube, side, {0.0f, -0.12f, -0.5f}, {0.52f, 0.32f, 0.06f});
        Wheels(*body, m.wheel);
        // Returns both objects because the root takes the components while the resource wagon also
        // needs the model.
        return std::make_pair(object, body);
    };
    auto [resourceObject, resourceModel] = wagon("ResourceWagon", m.wood);
    // The bed's top is at -0.33 + 0.06 = -0.27, so from a holder at -0.75 the load's first layer
    // must lie about 0.48 above its origin. Changing the bed means changing this height.
    engine::GameObject* loadObject = Holder(*resourceObject, "ResourceStack");
    // The load's first layer rests on the bed.
    loadObject->GetTransform().SetLocalPosition({0.0f, -0.75f, 0.0f});
    auto* load = loadObject->AddComponent<Velmora::ResourceStack>();
    load->_collectSFX = engine::ClipLibrary::Get("collect");
    auto* resourceWagon = resourceObject->AddComponent<Velmora::ResourceWagon>();
    resourceWagon->_model = &resourceModel->GetTransform();
    resourceWagon->_resourceStack = load;
    resourceWagon->_upgradeVFX = Burst(*resourceObject, "UpgradeVFX", Color::FromRgb(0x9AE07C), 24);

    // The gold wagon is given no model, so only the root half of the pair is used.
    auto [goldObject, goldModel] = wagon("GoldWagon", m.gold);
    (void)goldModel;
    engine::GameObject* pileObject = Holder(*goldObject, "GoldStack");
    // Same height as the load's holder, since both wagons share one bed.
    pileObject->GetTransform().SetLocalPosition({0.0f, -0.75f, 0.0f});
    auto* pile = pileObject->AddComponent<Velmora::GoldStack>();
    pile->_goldTemplate = CoinTemplate();
    pile->_collectSFX = engine::ClipLibrary::Get("collect");
    pile->_dropSFX = engine::ClipLibrary::Get("drop");
    auto* goldWagon = goldObject->AddComponent<Velmora::GoldWagon>();

    train->_unitWagonTemplate = UnitWagonTemplate();
    train->_gridMovement = movement;
    train->_wagonManager = chain;
    train->_resourceWagon = resourceWagon;
    train->_goldWagon = goldWagon;
    train->_model = &model->GetTransform();
    train->_foamVFX = foam;
    train->_upgradeVFX = Burst(*locomotive, "UpgradeVFX", Color::FromRgb(0x8FD3F4), 24);
    train->_maxWagonCount = MaxWagonCount;

    // The game manager reaches the train, the load's wagon and the pile through these.
    if (auto* game = world.FindFirstObjectByType<Velmora::GameManager>())
    {
        game->TrainController = train;
        game->ResourceWagon = resourceWagon;
        game->GoldStack = pile;
    }
    return train;
}
} // namespace content
