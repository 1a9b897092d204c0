#pragma once
// Stand-in component on the pooled piece and effect templates until their own models and components exist.

#include "engine/core/Component.h"

namespace content
{
class PooledPlaceholder : public engine::Component
{
};
} // namespace content
