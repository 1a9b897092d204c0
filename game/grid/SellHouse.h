#pragma once
// The sell house: the stopped locomotive sells its load here.

#include "game/grid/BaseEntity.h"

namespace Velmora
{
class SellHouse : public BaseEntity
{
  public:
    SellHouse() : BaseEntity(Kind::SellHouse) {}

    void OnRemove() override {}
    void OnAdd() override {}
};
} // namespace Velmora
