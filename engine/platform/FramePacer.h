#pragma once
// When the desktop loop may start its next frame. The loop always paces itself, so that a display without vsync
// (virtual displays, some drivers) never makes it spin: to the world's frame-rate cap when one is set, else to the
// display's refresh rate with vsync on, and at a low rate while the window is in the background.

#include <cstdint>

namespace engine
{
class FramePacer
{
  public:
    // Frames per second of a window in the background (the app is paused): it still redraws, at near-zero CPU.
    static constexpr int BackgroundFrameRate = 10;
    // The refresh rate assumed when the display does not report one.
    static constexpr int DefaultRefreshRate = 60;

    struct Plan
    {
        int framesPerSecond = DefaultRefreshRate;
        // Swaps wait for the display; the pacer then only stops the loop from running ahead of it.
        bool vsync = false;
        // The loop waits for window events between frames (so focus coming back wakes it at once).
        bool background = false;

        [[nodiscard]] std::int64_t PeriodUs() const { return 1'000'000 / framesPerSecond; }
        bool operator==(const Plan&) const = default;
    };

    // A cap (targetFrameRate > 0) is kept exactly with vsync off, since vsync would hold a cap above the display's
    // rate down to it. Without a cap the loop follows the display: vsync on, paced to refreshRate (<= 0: unknown).
    [[nodiscard]] static Plan Choose(int targetFrameRate, int refreshRate, bool background);

    // The time (microseconds on the loop's clock) at which the next frame may start, for a frame that started at
    // frameStartUs and ended at nowUs. Under a cap the frames keep to a steady grid, so the mean rate is the cap
    // even when single sleeps overshoot; a loop that fell more than a frame behind starts a new grid instead of
    // rushing to catch up. Following the display, or in the background, each frame waits one period from its
    // own start, so a swap that already waited for the display adds no further wait.
    [[nodiscard]] std::int64_t NextFrameStartUs(const Plan& plan, std::int64_t frameStartUs, std::int64_t nowUs);

  private:
    Plan _plan;
    std::int64_t _deadlineUs = 0;
    bool _onGrid = false;
};
} // namespace engine
