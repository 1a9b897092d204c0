#include "app/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace app
{
namespace
{
void BuildDemo(engine::World& world)
{
    engine::GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPositionAndRotation({0.0f, 38.0f, -30.0f},
                                                        engine::Quaternion::Euler(52.0f, 0.0f, 0.0f));
}
} // namespace

void RegisterDemoScene(engine::World& world)
{
    world.RegisterScene(0, "Demo", BuildDemo);
}
} // namespace app
