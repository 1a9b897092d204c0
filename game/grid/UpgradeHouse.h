#pragma once
// The wagon shop: the stopped locomotive buys unit wagons here.

#include "game/grid/BaseEntity.h"

namespace Velmora
{
class UpgradeHouse : public BaseEntity
{
  public:
    UpgradeHouse() : BaseEntity(Kind::UpgradeHouse) {}

    void OnRemove() override {}
    void OnAdd() override {}
};
} // namespace Velmora
