#pragma once
// Base of every wagon the locomotive pulls.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/grid/BaseGrid.h"

namespace Velmora
{
class BaseGrid;

class BaseWagon : public engine::Component
{
  public:
    [[nodiscard]] BaseGrid* LastPassedNode() const { return _lastPassedNode.Get(); }
    void SetLastPassedNode(BaseGrid* cell) { _lastPassedNode = cell; }

  private:
    engine::Ref<BaseGrid> _lastPassedNode;
};
} // namespace Velmora
