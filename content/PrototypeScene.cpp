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

#include <string>

namespace content
{
namespace
{
using engine::Color;
using engine::MaterialPtr;
using engine::MeshKind;
using engine::Vector3;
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
    cameraObject->GetTransform().SetPositionAndRotation({0.0f, 9.0f, -8.0f}, engine::Quaternion::Euler(50.0f, 0, 0));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = Color::FromRgb(0x8FD3F4);
}
} // namespace content
