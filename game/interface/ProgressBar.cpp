/*
 * Keeps a fill level in progress, which Update copies to the image each frame, whether a running
 * fill or a direct call set it. Fill and fade are separate coroutines with their own handles, so
 * either can be stopped without touching the other. StartProgress ignores a bar that is filling or
 * full, so a completed bar has to be lowered, normally by ResetProgress, before it can fill again.
 */
#include "game/interface/ProgressBar.h"

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora
{
namespace
{
bool Approximately(float a, float b)
{
    // The tolerance scales with the values: near 1 it is 0.000001, so 0.9999995 passes for 1.
    // Against 0 it shrinks to almost nothing, so an alpha of 0.001 does not count as 0.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::min());
}
} // namespace

void ProgressBar::Start()
{
    if (engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(0.0f);
    }
}

void ProgressBar::Update()
{
    if (engine::Image* image = fillImage.Get())
    {
        image->SetFillAmount(progress);
    }
}

void ProgressBar::LateUpdate()
{
    if (const engine::Camera* camera = engine::Camera::Main())
    {
        // Copying the rotation keeps the bar parallel to the view instead of turning it towards
        // the camera's position. Done in LateUpdate, it follows camera turns made in this frame's
        // Update.
        GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
}

void ProgressBar::StartProgress(float duration)
{
    if (_isProgressing || progress >= 1.0f)
    {
        return;
    }
    _isProgressing = true;
    fillRoutine = StartCoroutine(FillRoutine(duration));
}

void ProgressBar::ResetProgress()
{
    if (fillRoutine)
    {
        StopCoroutine(fillRoutine);
        fillRoutine.Reset();
    }
    progress = 0.0f;
    _isProgressing = false;
}

void ProgressBar::SetProgress(float value)
{
    // This does not stop a running fill, which overwrites the value at its next step.
    progress = std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::FadeIn(float duration)
{
    const engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr && Approximately(group->Alpha(), 1.0f))
    {
        return;
    }
    if (fadeRoutine)
    {
        // Two fades at once would both write the alpha, so the earlier one is stopped first.
        StopCoroutine(fadeRoutine);
    }
    fadeRoutine = StartCoroutine(FadeRoutine(0.0f, 1.0f, duration));
}

void ProgressBar::FadeOut(float duration)
{
    const engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr && Approximately(group->Alpha(), 0.0f))
    {
        return;
    }
    if (fadeRoutine)
    {
        StopCoroutine(fadeRoutine);
    }
    fadeRoutine = StartCoroutine(FadeRoutine(1.0f, 0.0f, duration));
}

engine::Routine ProgressBar::FillRoutine(float duration)
{
    float timer = 0.0f;
    progress = 0.0f;
    while (timer < duration)
    {
        timer += GetWorld().DeltaTime();
        progress = std::clamp(timer / duration, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    // The handle, level and flag are settled before listeners are told, so a listener can call
    // ResetProgress without stopping the routine that is raising the notification, and may then
    // start a new fill.
    fillRoutine.Reset();
    progress = 1.0f;
    _isProgressing = false;
    if (OnProgressCompleted.ListenerCount() > 0)
    {
        OnProgressCompleted.Raise();
    }
}

engine::Routine ProgressBar::FadeRoutine(float from, float to, float duration)
{
    if (!_canvasGroup.IsAlive())
    {
        co_return;
    }
    float elapsed = 0.0f;
    _canvasGroup->SetAlpha(from);
    while (elapsed < duration)
    {
        elapsed += GetWorld().DeltaTime();
        if (engine::CanvasGroup* group = _canvasGroup.Get())
        {
            group->SetAlpha(from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        }
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get())
    {
        // Sets the exact end value, also for a duration of zero, where the loop never runs.
        group->SetAlpha(to);
    }
    fadeRoutine.Reset();
}
} // namespace Velmora
