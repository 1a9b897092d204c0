#pragma once
// The wagon that carries the collected load and hands it over at the sell house.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/train/BaseWagon.h"

namespace Velmora
{
class ResourceWagon : public BaseWagon
{
  public:
    // The sell house may sell: set by the wagon restore, cleared by a sale.
    bool CanSell = false;

    engine::Ref<engine::Transform> _model;

    void Start() override;
    [[nodiscard]] engine::Vector3 InitialModelScale() const { return _initialModelScale; }

  private:
    engine::Vector3 _initialModelScale = engine::Vector3::One();
};
} // namespace Velmora
