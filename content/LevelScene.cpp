/*
 * Assembles a level: grid manager with its templates, ground, train, camera, interface and
 * adverts. A level number is first turned into a shape, whose ring count decides the block
 * templates and whose side sizes the ground. The grid's cells are not created here; the grid
 * manager receives templates and a parent object for them. Train, interface and game manager
 * depend on one another, so the order of calls in the last Build matters.
 */
#include "content/LevelScene.h"

#include "content/InterfaceBuilders.h"
#include "content/LevelAds.h"
#include "content/LevelGameplay.h"
#include "content/LevelHouses.h"
#include "content/LevelInterface.h"
#include "content/LevelTrain.h"
#include "content/SceneBuilders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/economy/GameManager.h"
#include "game/grid/BaseGrid.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridNames.h"
#include "game/grid/RailEntity.h"
#include "game/grid/ResourceEntity.h"
#include "game/grid/SellHouse.h"
#include "game/grid/UpgradeHouse.h"
#include "game/train/GoldWagon.h"
#include "game/train/ResourceWagon.h"
#include "game/train/TrainController.h"
#include "game/train/TrainGridMovement.h"
#include "game/train/WagonManager.h"

#include <algorithm>
#include <string>

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Vector3;

// Created anew for each build and needed only while it runs; users take their own handle to a
// material.
struct Materials
{
    MaterialPtr ground = engine::Material::Create("Ground", Color::FromRgb(0x5B4A3A));
    MaterialPtr inner = engine::Material::Create("InnerGround", Color::FromRgb(0x7CC46A));
};

engine::Template<Velmora::BaseGrid> CellTemplate(const Materials& m)
{
    // The material handle is captured by value because the template outlives the Materials object,
    // which is a local of Build.
    return {"Cell", [inner = m.inner](engine::GameObject& root) {
                // The downward ray of the movement finds the cell through this collider.
                AddBox(root, {1.0f, 0.1f, 1.0f}, false, Vector3{0.0f, -0.05f, 0.0f});
                // Inner ground: hidden until the cell turns inner, full size at scale 1.
                engine::GameObject* model = Holder(root, "InnerGround");
                // Raised by half the tile's thickness, so the tile stands on the cell's zero
                // height and reaches up to 0.1. Its side of 0.98 leaves a narrow seam between
                // neighbouring tiles.
                model->GetTransform().SetLocalPosition({0.0f, 0.05f, 0.0f});
                Part(*model, "Tile", MeshKind::Cube, inner, {0.0f, 0.0f, 0.0f}, {0.98f, 0.1f, 0.98f});
                model->SetActive(false);
                auto* cell = root.AddComponent<Velmora::BaseGrid>();
                cell->SetModel(&model->GetTransform());
                return cell;
            }};
}

void BuildCamera(engine::World& world, Velmora::TrainController& train)
{
    engine::GameObject* groupObject = world.CreateGameObject("CameraTargetGroup");
    auto* group = groupObject->AddComponent<engine::TargetGroup>();
    // The rig follows the group rather than the train itself, so the group has to hold the train
    // before the rig is given it.
    group->AddMember(&train.GetTransform(), 1.0f, 4.0f);
    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = Color::FromRgb(0x8FD3F4);
    auto* rig = cameraObject->AddComponent<engine::CameraRig>();
    rig->angles = {55.0f, 0.0f, 0.0f};
    rig->minDistance = 11.0f;
    rig->damping = 0.3f;
    rig->SetTargetGroup(group);
}

engine::GameObject* BuildErrorMessage(engine::World& world)
{
    // Sorted at 50, above the dialogs at 10, so the message cannot be hidden behind them. The
    // canvas object is returned inactive, and activating it shows the message.
    engine::Canvas* canvas = MakeCanvas(world, "LevelMessageCanvas", 50, nullptr);
    engine::Text* label = MakeText(world, "LevelDataNotFound", &canvas->GetGameObject(), "Level data not found!", 64);
    engine::RectTransform* rect = label->GetRectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = {1000.0f, 200.0f};
    canvas->GetGameObject().SetActive(false);
    return &canvas->GetGameObject();
}
} // namespace

namespace
{
// Searches the table for the level's entry. An unknown level yields a shape with side 0 and no
// rings instead of an error, so GridSide and BlockRings return 0 for it.
LevelShape ShapeOf(int level)
{
    for (const LevelShape& shape : LevelShapes)
    {
        if (shape.level == level)
        {
            return shape;
        }
    }
    return {level, 0, 0};
}
} // namespace

int LevelScene::GridSide(int level)
{
    return ShapeOf(level).gridSide;
}

int LevelScene::BlockRings(int level)
{
    return ShapeOf(level).blockRings;
}

void LevelScene::Build(engine::World& world, int level)
{
    Build(world, ShapeOf(level));
}

void LevelScene::Build(engine::World& world, const LevelShape& shape)
{
    const Materials materials;
    auto* gameManager = world.CreateGameObject("GameManager")->AddComponent<Velmora::GameManager>();

    engine::GameObject* gridObject = world.CreateGameObject("GridManager");
    auto* grid = gridObject->AddComponent<Velmora::GridManager>();
    engine::GameObject* cells = world.CreateGameObject("Grids");
    grid->_gridsParent = &cells->GetTransform();
    grid->_baseGridTemplate = CellTemplate(materials);
    grid->_railTemplate = LevelGameplay::RailTemplate();
    LevelHouses::Configure(*grid);
    const int rings = shape.blockRings;
    // The position in the list is the ring index: with three rings the calls are (0, 3), (1, 3)
    // and (2, 3). With no rings the list stays empty.
    for (int ring = 0; ring < rings; ++ring)
    {
        grid->_resourceTemplates.push_back(LevelGameplay::BlockTemplate(ring, rings));
    }
    grid->_levelErrorMessage = BuildErrorMessage(world);

    // One ground slab under the whole level instead of a tile per cell.
    const auto side = static_cast<float>(shape.gridSide);
    engine::GameObject* ground = world.CreateGameObject("Ground");
    // Cells are taken to lie at 0 to side - 1 in x and at 0 to -(side - 1) in z, so for side 11
    // the centre is (5, -5). The slab is then 13 wide, one unit beyond the outer cells all round,
    // and its top is at -0.1, just below them.
    ground->GetTransform().SetPosition({(side - 1.0f) * 0.5f, -0.2f, -(side - 1.0f) * 0.5f});
    ground->GetTransform().SetLocalScale({side + 2.0f, 0.2f, side + 2.0f});
    ground->AddComponent<engine::MeshRenderer>(MeshKind::Cube, materials.ground);

    // The train comes first, since both the camera and the tutorial take it.
    Velmora::TrainController* train = LevelTrain::Build(world);
    BuildCamera(world, *train);
    LevelInterface::Build(world, train);
    LevelAds::Build(world);

    // The game manager was created first but is configured here, when grid, train and interface
    // are in the world. The completion bar also has to wait, because its parent is the heads-up
    // canvas made by LevelInterface::Build.
    LevelGameplay::ConfigureGameManager(world, *gameManager);
    LevelGameplay::BuildCompletionBar(world);
}
} // namespace content
