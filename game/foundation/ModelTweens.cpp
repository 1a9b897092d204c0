/*
 * Builds both animations from scale tweens: a one-shot sequence of two steps, and an endless loop
 * whose handle the caller keeps so that the next call can stop it.
 */
#include "game/foundation/ModelTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Velmora::ModelTweens
{
void UpgradePop(engine::Transform* model, engine::Vector3 restScale)
{
    if (model == nullptr)
    {
        return;
    }
    // Set at once so that the growth starts from nothing: a rest scale of 2 runs 0, 2.2, 2.
    model->SetLocalScale(engine::Vector3::Zero());
    engine::Sequence pop = engine::Tweens::NewSequence().SetTarget(model);
    pop.Append(engine::Tweens::LocalScale(*model, restScale * 1.1f, 0.3f).SetEase(engine::Ease::OutBack));
    pop.Append(engine::Tweens::LocalScale(*model, restScale, 0.2f).SetEase(engine::Ease::InOutSine));
}

void ToggleTutorialPulse(engine::Transform& object, engine::Tween& pulse)
{
    if (pulse.IsActive() && pulse.IsPlaying())
    {
        // Killing the loop leaves the scale wherever it was, hence the reset.
        pulse.Kill();
        object.SetLocalScale(engine::Vector3::One());
        return;
    }
    pulse = engine::Tweens::LocalScale(object, 1.2f, 0.5f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
}
} // namespace Velmora::ModelTweens
