#include "content/PrototypeScene.h"

#include "content/SceneBuilders.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/world/World.h"
#include "game/prototype/GridCell.h"
#include "game/prototype/GridController.h"
#include "game/prototype/Train.h"
#include "services/LocalSquareGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Quaternion;
using engine::Vector3;

// The camera looks down on the grid from its south side and stands just far enough back that the whole grid,
// with the train on it, fills most of a portrait screen.
constexpr float CameraPitch = 60.0f;
constexpr float CameraFieldOfView = 40.0f;
constexpr float PortraitAspect = 9.0f / 16.0f;
// Share of the screen's width and height that the grid may fill.
constexpr float FrameFill = 0.92f;
// Height of the tallest thing on the grid (the train).
constexpr float SceneHeight = 0.5f;

// Camera position looking with `rotation` at `centre` from which every corner of the box centre +- halfSize
// lies inside the view (vertical field of view fieldOfView degrees, width / height = aspect).
Vector3 FramingPosition(Quaternion rotation, Vector3 centre, Vector3 halfSize, float fieldOfView, float aspect)
{
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    const float tanY = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f) * FrameFill;
    const float tanX = tanY * aspect;
    float distance = 0.0f;
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector3 offset{(corner & 1) != 0 ? halfSize.x : -halfSize.x, (corner & 2) != 0 ? halfSize.y : -halfSize.y,
                             (corner & 4) != 0 ? halfSize.z : -halfSize.z};
        // In view space the corner lies at depth Dot(offset, forward) + distance; it fits while its sideways and
        // upward offsets stay within that depth times the half-view tangents.
        const float depth = Vector3::Dot(offset, forward);
        distance = std::max(distance, std::abs(Vector3::Dot(offset, right)) / tanX - depth);
        distance = std::max(distance, std::abs(Vector3::Dot(offset, up)) / tanY - depth);
    }
    return centre - forward * distance;
}
} // namespace

bool PrototypeScene::IsRail(int x, int y)
{
    const bool onColumn = (x == LoopMin || x == LoopMaxX) && y >= LoopMin && y <= LoopMaxY;
    const bool onRow = (y == LoopMin || y == LoopMaxY) && x >= LoopMin && x <= LoopMaxX;
    return onColumn || onRow;
}

void PrototypeScene::Build(engine::World& world)
{
    const MaterialPtr ground = engine::Material::Create("PrototypeGround", Color::FromRgb(0x7CC46A));
    const MaterialPtr sleeper = engine::Material::Create("PrototypeSleeper", Color::FromRgb(0x6B4B32));
    const MaterialPtr steel = engine::Material::Create("PrototypeSteel", Color::FromRgb(0xC9CED6));
    const MaterialPtr body = engine::Material::Create("PrototypeLocomotive", Color::FromRgb(0xD9423B));
    const MaterialPtr wagonBody = engine::Material::Create("PrototypeWagon", Color::FromRgb(0x4E9DF2));

    engine::GameObject* gridObject = world.CreateGameObject("Grid");
    auto* grid = gridObject->AddComponent<services::LocalSquareGrid>();
    grid->Generate(Width, Depth, NodeRadius);
    auto* controller = gridObject->AddComponent<Velmora::GridController>();

    for (int y = 0; y < Depth; ++y)
    {
        for (int x = 0; x < Width; ++x)
        {
            services::GridNode* node = grid->GetNode(x, y);
            const bool rail = IsRail(x, y);
            engine::GameObject* cellObject =
                world.CreateGameObject("Cell_" + std::to_string(x) + "_" + std::to_string(y));
            cellObject->GetTransform().SetParent(&gridObject->GetTransform(), false);
            cellObject->GetTransform().SetPosition(grid->NodePosition(*node));
            cellObject->AddComponent<Velmora::GridCell>()->_isRail = rail;
            Part(*cellObject, "Tile", MeshKind::Cube, rail ? sleeper : ground, {0.0f, -0.05f, 0.0f},
                 {0.96f, 0.1f, 0.96f});
            if (rail)
            {
                Part(*cellObject, "Steel", MeshKind::Cube, steel, {0.0f, 0.02f, 0.0f}, {0.3f, 0.04f, 0.3f});
            }
            node->SetCellObject(cellObject);
        }
    }

    engine::GameObject* locomotive = world.CreateGameObject("Train");
    Part(*locomotive, "Body", MeshKind::Cube, body, {0.0f, 0.25f, 0.0f}, {0.5f, 0.4f, 0.8f});
    auto* train = locomotive->AddComponent<Velmora::Train>();
    train->_startNodeId = StartX + Width * StartY;
    train->_wagonTemplate = engine::Template<engine::GameObject>("Wagon", [wagonBody](engine::GameObject& root) {
        Part(root, "Body", MeshKind::Cube, wagonBody, {0.0f, 0.2f, 0.0f}, {0.45f, 0.3f, 0.7f});
        return &root;
    });
    controller->_train = train;

    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    const Quaternion view = Quaternion::Euler(CameraPitch, 0.0f, 0.0f);
    const Vector3 halfGrid{Width * NodeRadius, SceneHeight * 0.5f, Depth * NodeRadius};
    const Vector3 gridCentre = gridObject->GetTransform().Position() + Vector3{0.0f, SceneHeight * 0.5f, 0.0f};
    cameraObject->GetTransform().SetPositionAndRotation(
        FramingPosition(view, gridCentre, halfGrid, CameraFieldOfView, PortraitAspect), view);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = CameraFieldOfView;
    camera->backgroundColor = Color::FromRgb(0x8FD3F4);
}
} // namespace content
