#pragma once
// Gives a pooled object back after a delay: a timed routine on the object itself, so it ends with the object
// (deactivated or destroyed) and never returns an object that is gone.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace Velmora
{
class AutoReturnHandler : public engine::Component
{
  public:
    // Cancels a pending return, then runs returnAction after delay seconds of scaled game time.
    void StartAutoReturn(float delay, std::function<void()> returnAction);
    // Cancels a pending return; the handle of a routine that already ended is cleared here.
    void StopAutoReturn();

    [[nodiscard]] const engine::CoroutineHandle& ReturnRoutine() const { return returnRoutine; }

  private:
    engine::Routine ReturnAfter(float delay, std::function<void()> returnAction);

    engine::CoroutineHandle returnRoutine;
};
} // namespace Velmora
