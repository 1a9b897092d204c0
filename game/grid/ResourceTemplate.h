#pragma once
// A resource block template together with the type id its blocks carry, so the grid can match and write
// type ids without building a block.

#include "engine/scene/Template.h"

#include <optional>
#include <string>

namespace Velmora
{
class ResourceEntity;

struct ResourceTemplate
{
    engine::Template<ResourceEntity> prefab;
    std::optional<std::string> resourceTypeId;
};
} // namespace Velmora
