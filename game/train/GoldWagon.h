#pragma once
// The wagon that carries the coin pile: the GoldStack among its children, found on its first frame.

#include "engine/core/Object.h"
#include "game/train/BaseWagon.h"
#include "game/train/GoldStack.h"

namespace Velmora
{
class GoldWagon : public BaseWagon
{
  public:
    [[nodiscard]] Velmora::GoldStack* GoldStack() const { return _goldStack.Get(); }

    void Start() override;

  private:
    engine::Ref<Velmora::GoldStack> _goldStack;
};
} // namespace Velmora
