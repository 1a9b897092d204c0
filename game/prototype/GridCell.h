#pragma once
// Marks the scene object standing on a node of the rail-grid prototype's square grid: whether the node is rail,
// and whether the grid controller found it to be a bend of the track.

#include "engine/scene/Component.h"

namespace Velmora
{
class GridCell : public engine::Component
{
  public:
    // scene settings
    bool _isRail = false;

    [[nodiscard]] bool IsRail() const { return _isRail; }
    [[nodiscard]] bool IsCorner() const { return _isCorner; }
    void SetAsCorner(bool isCorner) { _isCorner = isCorner; }

  private:
    bool _isCorner = false;
};
} // namespace Velmora
