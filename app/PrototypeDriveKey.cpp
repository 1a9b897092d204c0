/*
 * Lets the Space key toggle the prototype's train. Attach finds the first Train in the world, adds
 * this component to the train's own object and stores a Ref to it. Update reads the train's moving
 * state at each key press, so the toggle stays right even if something else stopped it.
 */
#include "app/PrototypeDriveKey.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/world/World.h"
#include "game/prototype/Train.h"

namespace app
{
void PrototypeDriveKey::Attach(engine::World& world)
{
    Velmora::Train* train = world.FindFirstObjectByType<Velmora::Train>();
    if (train == nullptr)
    {
        return;
    }
    train->GetGameObject().AddComponent<PrototypeDriveKey>()->_train = train;
    engine::Log::Info("Rail-grid prototype: press Space to start and stop the train.");
}

void PrototypeDriveKey::Update()
{
    Velmora::Train* train = _train.Get();
    if (train == nullptr || !GetWorld().GetInput().GetKeyDown(engine::KeyCode::Space))
    {
        return;
    }
    if (train->_isMoving)
    {
        train->StopTrain();
    }
    else
    {
        train->StartTrain();
    }
}
} // namespace app
