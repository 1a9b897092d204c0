#pragma once
// A resource block standing on a cell outside the rail ring.

#include "game/grid/BaseEntity.h"

#include <optional>
#include <string>

namespace Velmora
{
class ResourceEntity : public BaseEntity
{
  public:
    ResourceEntity() : BaseEntity(Kind::Resource) {}

    void OnRemove() override {}
    void OnAdd() override {}

    [[nodiscard]] const std::optional<std::string>& GetResourceTypeId() const { return resourceTypeId; }
    // The block's durability ran out and it waits to become rail.
    [[nodiscard]] bool IsReadyForRail() const { return _isReadyForRail; }

    std::optional<std::string> resourceTypeId;
    int _resourceLevel = 1;

  protected:
    bool _isReadyForRail = false;
};
} // namespace Velmora
