#pragma once
// A material flash for an object and its active children: every coloured material turns bright at once, holds
// for a moment, then fades back to its resting colour and the resting materials come back. Scene bindings
// (animation or interface events) may call it; the blocks use the render module's highlight instead.

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine
{
class MeshRenderer;
}

namespace Velmora
{
class HitFlashEffect : public engine::Component
{
  public:
    static constexpr float FlashHoldSeconds = 0.2f;
    static constexpr float RevertSeconds = 0.3f;

    // Stops a running flash and starts a new one from the flash colour.
    void TriggerMaterialChange();

    void Start() override;

    // The resting materials and their colours, one entry per renderer, stored on the first frame.
    std::vector<std::vector<engine::MaterialPtr>> originalMaterials;
    std::vector<std::vector<engine::Color>> originalColors;

  private:
    [[nodiscard]] std::vector<engine::MeshRenderer*> RendererSet() const;
    engine::Routine ChangeRoutine();
    engine::Routine RevertRoutine(float duration);

    engine::CoroutineHandle _changeRoutine;
    engine::CoroutineHandle _revertRoutine;
};
} // namespace Velmora
