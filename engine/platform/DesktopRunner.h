#pragma once
// The desktop frame loop around one World: a window with the GL renderer and the interface, the sound output
// and input; or the same loop offscreen (screenshots, no display) or headless (no window, no sound).
// Windowed, it paces frames to the world's frame-rate cap, leaves scene-load time out of the next delta,
// pauses the app on focus loss and resumes it on focus gain. On leaving it pauses the app, destroys every
// object and flushes the preference store (World::Shutdown).

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine
{
class World;

enum class RunMode
{
    // A window on the display; falls back to Offscreen when there is none.
    Windowed,
    // Rendered with the offscreen video driver (EGL), no display needed.
    Offscreen,
    // No window, no renderer, no sound.
    Headless,
};

struct RunOptions
{
    RunMode mode = RunMode::Windowed;
    // Frames to run; negative runs until the window closes (Windowed only).
    int frames = -1;
    // Written after the last frame when set (not headless).
    std::filesystem::path screenshot;
    // Without a display, a windowed run renders this many frames offscreen and writes this screenshot.
    int fallbackFrames = 180;
    std::filesystem::path fallbackScreenshot = "velmora-rails.png";
};

struct RunReport
{
    int framesRun = 0;
    // Mean real time per frame (microseconds), loop work only, without pacing sleeps.
    double meanFrameUs = 0.0;
    bool fellBackToOffscreen = false;
    std::filesystem::path screenshotWritten;
};

class DesktopRunner
{
  public:
    explicit DesktopRunner(World& world);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Runs the loop; returns the process exit code (0 on success).
    [[nodiscard]] int Run(const RunOptions& options);
    [[nodiscard]] const RunReport& Report() const { return _report; }

    // Game time per frame when not paced by a real clock (offscreen and headless runs).
    static constexpr std::int64_t SimulatedFrameUs = 16667;

  private:
    struct Desktop;
    int RunHeadless(const RunOptions& options);
    int RunWithWindow(RunOptions options);
    void Leave();

    World& _world;
    std::unique_ptr<Desktop> _desktop;
    RunReport _report;
    bool _left = false;
};
} // namespace engine
