#include "engine/tween/TweenManager.h"

namespace engine
{
void TweenManager::Update(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
void TweenManager::KillAll() {}
} // namespace engine
