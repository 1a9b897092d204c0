#pragma once
// The prototype's own key, only in the program's --prototype run: Space sets the rail-grid train moving and
// stops it again. Nothing in the game itself moves that train. Sits on the train's object.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class World;
}

namespace Velmora
{
class Train;
}

namespace app
{
class PrototypeDriveKey : public engine::Component
{
  public:
    // Puts the key on the prototype's train once its scene has loaded (a world without that train is left alone).
    static void Attach(engine::World& world);

    void Update() override;

  private:
    engine::Ref<Velmora::Train> _train;
};
} // namespace app
