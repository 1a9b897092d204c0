#pragma once
// The purchase bar above the wagon shop: fills from empty to full over a given time and announces the full bar,
// can be emptied at any time, fades in and out as a whole and faces the way the camera looks.

#include "engine/core/Notification.h"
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
class ProgressBar : public engine::Component
{
  public:
    // set in the scene
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // The fill level, 0 to 1; the image shows it every frame.
    float progress = 0.0f;
    // Called when a fill reaches full (after isProgressing was cleared and progress set to 1).
    engine::Notification<> OnProgressCompleted;

    [[nodiscard]] bool isProgressing() const { return _isProgressing; }

    // Starts a fill of duration seconds unless one runs or the bar is already full.
    void StartProgress(float duration);
    // Stops a running fill and empties the bar, without the completion.
    void ResetProgress();
    void SetProgress(float value);
    // Fade the whole bar in (0 to 1) or out (1 to 0), unless it is already there.
    void FadeIn(float duration);
    void FadeOut(float duration);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    engine::Routine FillRoutine(float duration);
    engine::Routine FadeRoutine(float from, float to, float duration);

    bool _isProgressing = false;
    engine::CoroutineHandle fillRoutine;
    engine::CoroutineHandle fadeRoutine;
};
} // namespace Velmora
