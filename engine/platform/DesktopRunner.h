#pragma once
// The desktop frame loop around one World: a window with the GL renderer and the interface, the sound output
// and input; or the same loop offscreen (screenshots, no display) or headless (no window, no sound).
// Windowed, each frame runs through World::FrameAt on the real clock (so scene-load time stays out of the next
// delta) and the loop paces itself (FramePacer): to the world's frame-rate cap, else to the display, and slowly
// while the window is in the background. It pauses the app on focus loss and resumes it on focus gain.
// Offscreen, frames run back to back on a simulated clock. On leaving it pauses the app, destroys every object
// and flushes the preference store (World::Shutdown).

#include "engine/platform/Window.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine
{
class MixerAudio;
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
    // The window's title and logical size (portrait by default).
    WindowOptions window;
    // Frames to run; negative runs until the window closes (Windowed only).
    int frames = -1;
    // Written after the last frame when set (not headless).
    std::filesystem::path screenshot;
    // Without a display, a windowed run renders offscreen until this many scenes have loaded, then
    // fallbackFramesAfterLoad frames more (fallbackFrameLimit frames at most; exactly `frames` when that is set),
    // and writes fallbackScreenshot unless a screenshot is named.
    int fallbackScenes = 1;
    int fallbackFramesAfterLoad = 120;
    int fallbackFrameLimit = 1800;
    std::filesystem::path fallbackScreenshot = "velmora-rails.png";
    // Called once the sound output is open (not headless), before the first frame: where the program gives
    // the world its audio backend. The output lives until the run ends.
    std::function<void(MixerAudio&)> audioOpened;
};

struct RunReport
{
    int framesRun = 0;
    // Mean real time per frame (microseconds): the whole frame from reading events to the finished swap, without
    // the pacing waits.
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

    // the steps of a run with a window
    // Starts the video driver: the display, or offscreen when asked or when there is no display (then the
    // options turn into the fallback run's). False when no driver starts.
    bool StartVideo(RunOptions& options);
    // The window, renderer, interface painter, input and sound output, and the frame-end hook that draws.
    bool OpenDesktop(const RunOptions& options);
    void DrawFrame();
    // Handles the window's events; false once the window is closed.
    bool PollEvents();
    // The frame number after which the run stops (negative: none yet).
    [[nodiscard]] int LastFrame(const RunOptions& options) const;
    void RunFrame(const RunOptions& options);
    void WaitForNextFrame(std::int64_t frameStartUs);
    int WriteScreenshot(const RunOptions& options);
    void CloseDesktop();

    void Leave();

    World& _world;
    std::unique_ptr<Desktop> _desktop;
    RunReport _report;
    bool _left = false;
};
} // namespace engine
