#pragma once
// The scene fader: every scene change darkens the screen with a full-screen black image, loads the scene by build
// index, waits a moment and clears the screen again. One fader lives on the launch scene for the whole run.

#include "engine/core/Object.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine
{
class Image;
}

namespace Velmora
{
class FadeManager : public engine::Component
{
  public:
    // The fader in force: the first one that woke, or nullptr once it has been destroyed.
    [[nodiscard]] static FadeManager* Instance() { return _instance->Get(); }

    // Starts the change to the scene with that build index and returns at once. A second call while a change
    // runs starts a second, independent change.
    void FadeToScene(int sceneIndex);

    // set in the scene
    // Drawn above everything else; its colour is written black with the fade's alpha, and it catches touches
    // while a change runs.
    engine::Ref<engine::Image> _fadeImage;
    // Seconds of one fade, out or in.
    float _fadeDuration = 1.0f;

    // Seconds of game time the screen stays black after the load.
    static constexpr float BlackHoldSeconds = 0.1f;

  protected:
    void Awake() override;

  private:
    engine::Routine FadeAndSwitchScene(int sceneIndex);
    // One fade from the image's current alpha to the target, over the full fade duration in game time.
    engine::Routine Fade(float targetAlpha);
    void SetAlpha(float alpha) const;

    static inline engine::RunLocal<engine::Ref<FadeManager>> _instance;
};
} // namespace Velmora
