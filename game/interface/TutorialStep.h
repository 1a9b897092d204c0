#pragma once
// One step of the tutorial as the scene describes it: the instruction, where the hand points, which upgrade
// buttons may be pressed, whether the screen blocker shows, and the step's action (attached by the manager).

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine
{
class RectTransform;
}

namespace Velmora
{
struct TutorialStep
{
    std::string text;
    // Where the hand goes; unset leaves the hand where it was.
    engine::Ref<engine::RectTransform> handTarget;
    bool HandActive = false;
    bool SpeedButtonActive = false;
    bool CapacityButtonActive = false;
    bool ScreenBlockerActive = false;
    // Not part of the scene's description: the manager sets it when the tutorial starts.
    std::function<void()> OnStepStart;
};
} // namespace Velmora
