#include "engine/storage/TextResources.h"

namespace engine
{
std::optional<std::string> TextResources::Load(std::string_view /*path*/) const
{
    return std::nullopt;
}
} // namespace engine
