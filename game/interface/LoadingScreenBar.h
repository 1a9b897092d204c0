#pragma once
// A simple loading overlay: fills its image over the loading duration, fades its canvas group out, then
// deactivates its own object. Nothing refers to it; it acts wherever a scene carries it.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine
{
class CanvasGroup;
class Image;
} // namespace engine

namespace Velmora
{
class LoadingScreenBar : public engine::Component
{
  public:
    // set in the scene
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _fillImage;
    // Seconds of the fill, then of the fade.
    float _loadingDuration = 8.0f;
    float _fadeDuration = 1.0f;

  protected:
    void Start() override;

  private:
    engine::Routine PlayLoadingSequence();
};
} // namespace Velmora
