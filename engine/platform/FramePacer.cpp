/*
 * Chooses a pacing plan, with background before cap before display rate, and turns it into the
 * next frame's start time, keeping a deadline between calls only for capped plans.
 */
#include "engine/platform/FramePacer.h"

namespace engine
{
FramePacer::Plan FramePacer::Choose(int targetFrameRate, int refreshRate, bool background)
{
    if (background)
    {
        return {BackgroundFrameRate, false, true};
    }
    if (targetFrameRate > 0)
    {
        return {targetFrameRate, false, false};
    }
    return {refreshRate > 0 ? refreshRate : DefaultRefreshRate, true, false};
}

std::int64_t FramePacer::NextFrameStartUs(const Plan& plan, std::int64_t frameStartUs, std::int64_t nowUs)
{
    const std::int64_t period = plan.PeriodUs();
    const bool steady = !plan.vsync && !plan.background;
    if (!steady)
    {
        _onGrid = false;
        _plan = plan;
        return frameStartUs + period;
    }
    if (!_onGrid || !(plan == _plan))
    {
        _deadlineUs = frameStartUs;
        _onGrid = true;
        _plan = plan;
    }
    _deadlineUs += period;
    // With a period of 20000, a deadline of 100000 at time 130000 lies before 110000, so the grid
    // restarts at 130000.
    if (_deadlineUs < nowUs - period)
    {
        _deadlineUs = nowUs;
    }
    return _deadlineUs;
}
} // namespace engine
