/*
 * Tilts the prop to one side and then starts an endless back-and-forth tween towards the other.
 */
#include "game/interface/ShipSwing.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace Velmora
{
void ShipSwing::Start()
{
    engine::Transform& transform = GetTransform();
    // The tween runs from the current angle, so the prop is first set to one extreme. With the
    // defaults it goes from -5 to 5 degrees in 0.4 s and back in another 0.4 s.
    transform.SetLocalEulerAngles({0.0f, 0.0f, -wobbleSizeDegrees});
    _swing =
        engine::Tweens::LocalRotate(transform, {0.0f, 0.0f, wobbleSizeDegrees}, duration, engine::RotateMode::Shortest)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}
} // namespace Velmora
