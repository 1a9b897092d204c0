/*
 * Runs one coroutine with two timed loops in a row, so the fade cannot start before the fill has
 * had its full time; a missing image or group leaves the timing unchanged.
 */
#include "game/interface/LoadingScreenBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

#include <algorithm>

namespace Velmora
{
void LoadingScreenBar::Start()
{
    StartCoroutine(PlayLoadingSequence());
}

engine::Routine LoadingScreenBar::PlayLoadingSequence()
{
    float timer = 0.0f;
    // A duration of zero or less skips the loop, so the division inside never meets a zero
    // divisor.
    while (timer < _loadingDuration)
    {
        timer += engine::Time::DeltaTime();
        if (engine::Image* fill = _fillImage.Get())
        {
            fill->SetFillAmount(std::clamp(timer / _loadingDuration, 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
    }

    // The fade begins in the frame the fill ends.
    float fadeTimer = 0.0f;
    while (fadeTimer < _fadeDuration)
    {
        fadeTimer += engine::Time::DeltaTime();
        if (engine::CanvasGroup* group = _canvasGroup.Get())
        {
            // A quarter of the way through the fade the alpha is 0.75.
            group->SetAlpha(1.0f - std::clamp(fadeTimer / _fadeDuration, 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
    }

    GetGameObject().SetActive(false);
}
} // namespace Velmora
