#include "game/interface/FadeManager.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"

#include <algorithm>
#include <utility>

namespace Velmora
{
void FadeManager::Awake()
{
    if (_instance->IsAlive())
    {
        engine::Destroy(&GetGameObject());
        return;
    }
    *_instance = this;
    GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void FadeManager::FadeToScene(int sceneIndex)
{
    if (!_fadeImage)
    {
        engine::Log::Warning("[FadeManager] No fade image assigned; the scene changes without a visible fade.");
    }
    StartCoroutine(FadeAndSwitchScene(sceneIndex));
}

engine::Routine FadeManager::FadeAndSwitchScene(int sceneIndex)
{
    auto fadeOut = Fade(1.0f);
    co_await std::move(fadeOut);

    // The fader and this routine are kept across the load; everything of the old scene goes.
    GetWorld().LoadScene(sceneIndex);
    co_await engine::WaitForSeconds{BlackHoldSeconds};

    auto fadeIn = Fade(0.0f);
    co_await std::move(fadeIn);
}

engine::Routine FadeManager::Fade(float targetAlpha)
{
    float startAlpha = targetAlpha;
    if (engine::Image* image = _fadeImage.Get())
    {
        image->raycastTarget = true;
        startAlpha = image->color.a;
    }

    // The test comes before the first step, so the first change shows in the frame the fade starts.
    float elapsed = 0.0f;
    while (elapsed < _fadeDuration)
    {
        elapsed += engine::Time::DeltaTime();
        const float share = std::clamp(elapsed / _fadeDuration, 0.0f, 1.0f);
        SetAlpha(startAlpha + share * (targetAlpha - startAlpha));
        co_await engine::NextFrame{};
    }

    SetAlpha(targetAlpha);
    // The image may have gone with the frame's changes: look it up again.
    if (engine::Image* image = _fadeImage.Get())
    {
        image->raycastTarget = targetAlpha != 0.0f;
    }
}

void FadeManager::SetAlpha(float alpha) const
{
    if (engine::Image* image = _fadeImage.Get())
    {
        image->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
    }
}
} // namespace Velmora
