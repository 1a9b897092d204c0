#include "engine/ui/UISystem.h"

namespace engine
{
void UISystem::ProcessInput(Input& /*input*/) {}
void UISystem::Layout() {}
} // namespace engine
