#pragma once
// The launch scene's loading bar: fills a slider and its percentage label over a fixed 4 s, then has the fader
// open the level to play (the saved level, or the first level of a new game). Nothing loads while it fills.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine
{
class Slider;
class Text;
} // namespace engine

namespace Velmora
{
class LoadingScreen : public engine::Component
{
  public:
    // Seconds the bar takes to fill, whatever else happens.
    static constexpr float FillDuration = 4.0f;

    // The label for a fill share t in 0 .. 1: "{0}%" with t × 100 rounded to the nearest whole number, halves
    // to the even neighbour.
    [[nodiscard]] static std::string PercentLabel(float share);

    // set in the scene
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::Text> _progressText;

  protected:
    void Start() override;

  private:
    engine::Routine AwaitFakeProgressBar();
    engine::Routine FakeProgressBar();
    void ShowProgress(float share) const;
    // The build index to open: the saved level, or a new game's first level when there is no save.
    [[nodiscard]] int ChooseScene() const;
};
} // namespace Velmora
