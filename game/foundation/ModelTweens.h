#pragma once
// Scale tweens that several of the game's objects play alike: the pop of a model after an upgrade (the train and
// the resource wagon) and the tutorial's pulse on a house (the sell house and the wagon shop).

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine
{
class Transform;
}

namespace Velmora::ModelTweens
{
// From nothing to 1.1 x its rest scale (out-back, 0.3 s), then back to the rest scale (0.2 s). Nothing without a
// model.
void UpgradePop(engine::Transform* model, engine::Vector3 restScale);
// While the pulse plays: stops it and sets the object's scale back to 1. Otherwise starts it: an endless
// 1.2 x yoyo of 0.5 s (in-out sine).
void ToggleTutorialPulse(engine::Transform& object, engine::Tween& pulse);
} // namespace Velmora::ModelTweens
