#include "engine/input/Input.h"

namespace engine
{
void Input::BeginFrame() {}
} // namespace engine
