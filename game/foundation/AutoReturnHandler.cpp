/*
 * Keeps at most one delayed return pending per object: a new start stops the previous wait, so an
 * object that was reused is not given back early by an older timer.
 */
#include "game/foundation/AutoReturnHandler.h"

#include <utility>

namespace Velmora
{
void AutoReturnHandler::StartAutoReturn(float delay, std::function<void()> returnAction)
{
    StopAutoReturn();
    returnRoutine = StartCoroutine(ReturnAfter(delay, std::move(returnAction)));
}

void AutoReturnHandler::StopAutoReturn()
{
    if (returnRoutine)
    {
        StopCoroutine(returnRoutine);
        returnRoutine.Reset();
    }
}

engine::Routine AutoReturnHandler::ReturnAfter(float delay, std::function<void()> returnAction)
{
    co_await engine::WaitForSeconds{delay};
    // An empty function is accepted; the wait then simply ends.
    if (returnAction)
    {
        returnAction();
    }
}
} // namespace Velmora
