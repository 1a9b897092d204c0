/*
 * Drives one World through a run in one of two ways: a plain counted loop without a window, or a
 * loop that polls events, runs a world frame, swaps and waits. What the windowed loop needs lives
 * in Desktop, created at the start of such a run and destroyed at its end. Drawing isn't called by
 * the loop itself: OpenDesktop registers a frame-end hook on the world, so DrawFrame runs inside
 * World::FrameAt, before RunFrame swaps. StartVideo must come before OpenDesktop, and the world is
 * shut down while the window and renderer still exist.
 */
#include "engine/platform/DesktopRunner.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/InterfaceDrawer.h"
#include "engine/platform/InterfacePainter.h"
#include "engine/platform/MixerAudio.h"
#include "engine/platform/SceneGatherer.h"
#include "engine/platform/SdlInputFeeder.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/world/World.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace engine
{
namespace
{
using Clock = std::chrono::steady_clock;

std::int64_t MicrosecondsSince(Clock::time_point epoch)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - epoch).count();
}

// World-space canvases (bars and labels above objects) turn to face the main camera, so they read the same from
// any angle. The layout is redone only when one of them actually turned.
void FaceWorldCanvases(World& world)
{
    // Without a main camera there is nothing to face, so the canvases keep their last rotation.
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
    {
        return;
    }
    const Quaternion facing = camera->GetTransform().Rotation();
    bool turned = false;
    for (Canvas* canvas : world.FindObjectsByType<Canvas>())
    {
        if (canvas->renderMode != RenderMode::WorldSpace || !canvas->IsRootCanvas())
        {
            continue;
        }
        Transform& transform = canvas->GetTransform();
        // The threshold keeps rounding noise from counting as a turn, which would force a layout
        // refresh on every frame.
        if (Quaternion::Angle(transform.Rotation(), facing) > 0.01f)
        {
            transform.SetRotation(facing);
            turned = true;
        }
    }
    if (turned)
    {
        world.UI().RefreshLayout();
    }
}
} // namespace

// Everything that exists only with a window; members are destroyed in reverse order, the context last.
struct DesktopRunner::Desktop
{
    bool videoStarted = false;
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<InterfacePainter> painter;
    std::unique_ptr<MixerAudio> audio = std::make_unique<MixerAudio>();
    SceneGatherer gatherer;
    InterfaceDrawer drawer;
    // Shared by the feeder, which is built from it just below and so must be declared after it,
    // and the world's input, which receives it in OpenDesktop.
    std::shared_ptr<QueuedInputSource> input = std::make_shared<QueuedInputSource>();
    SdlInputFeeder feeder{input};
    RenderFrame frame;
    int width = 1;
    int height = 1;
    // Gate for the frame-end hook, which stays registered on the world: true only from the end of
    // OpenDesktop until CloseDesktop begins.
    bool rendering = false;
    // Set by RunFrame before the world frame, read by DrawFrame inside it, and cleared by both.
    bool captureNextFrame = false;
    Picture captured;

    // the loop
    bool offscreen = false;
    bool focused = true;
    bool minimized = false;
    int frames = 0;
    int scenesLoaded = 0;
    // The frame at which the fallback run's scenes had all loaded (negative until then).
    int loadedAtFrame = -1;
    Subscription sceneLoads;
    // Zero point of the loop's clock. Frame times, pacing deadlines and sleeps are all measured
    // from it, so they can be compared directly.
    Clock::time_point epoch = Clock::now();
    // The offscreen clock: every frame lasts SimulatedFrameUs.
    std::int64_t simulatedUs = 0;
    // Sum of the frames' working time; WaitForNextFrame runs after the measurement and isn't
    // included.
    std::int64_t workUs = 0;
    FramePacer pacer;
    bool vsync = false;

    ~Desktop()
    {
        // The body runs before the members' own destructors, so without these resets the GL
        // objects and the window would be released only after SDL_Quit. The renderer goes before
        // the window because deleting GL objects needs the window's context.
        audio.reset();
        painter.reset();
        renderer.reset();
        window.reset();
        if (videoStarted)
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_Quit();
    }
};

DesktopRunner::DesktopRunner(World& world) : _world(world) {}

DesktopRunner::~DesktopRunner()
{
    // Covers a runner that is destroyed without a finished run; after a run this does nothing,
    // because Leave acts only once.
    Leave();
}

int DesktopRunner::Run(const RunOptions& options)
{
    _report = {};
    if (options.mode == RunMode::Headless)
    {
        return RunHeadless(options);
    }
    return RunWithWindow(options);
}

void DesktopRunner::Leave()
{
    if (_left)
    {
        return;
    }
    _left = true;
    _world.SetApplicationPaused(true);
    _world.Shutdown();
}

int DesktopRunner::RunHeadless(const RunOptions& options)
{
    // A negative count means "until the window closes", which can't happen here, so it becomes
    // zero frames.
    const int frames = options.frames < 0 ? 0 : options.frames;
    _world.AddFrameEndHook([this] { FaceWorldCanvases(_world); });
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
    {
        _world.Frame(SimulatedFrameUs);
    }
    _report.framesRun = frames;
    // The guard avoids dividing by zero. For example, 300 frames in 0.6 s of real time give 2000
    // µs, however much game time they simulated.
    _report.meanFrameUs = frames > 0 ? static_cast<double>(MicrosecondsSince(start)) / frames : 0.0;
    Leave();
    return 0;
}

// Takes the options by value because StartVideo rewrites them when it falls back to offscreen. A
// failed start still goes through CloseDesktop, so the world is shut down on that path too, and
// the exit code is 1.
int DesktopRunner::RunWithWindow(RunOptions options)
{
    _desktop = std::make_unique<Desktop>();
    if (!StartVideo(options) || !OpenDesktop(options))
    {
        CloseDesktop();
        return 1;
    }
    Desktop& d = *_desktop;
    // LastFrame is asked again on each pass, since a fallback run learns its end only once its
    // scenes have loaded. A negative answer means no limit.
    while (LastFrame(options) < 0 || d.frames < LastFrame(options))
    {
        const std::int64_t frameStartUs = MicrosecondsSince(d.epoch);
        if (!PollEvents())
        {
            break;
        }
        RunFrame(options);
        d.workUs += MicrosecondsSince(d.epoch) - frameStartUs;
        if (!d.offscreen)
        {
            WaitForNextFrame(frameStartUs);
        }
    }
    _report.framesRun = d.frames;
    _report.meanFrameUs = d.frames > 0 ? static_cast<double>(d.workUs) / d.frames : 0.0;
    // Must come before CloseDesktop, as it may still read pixels through the renderer.
    const int exitCode = WriteScreenshot(options);
    CloseDesktop();
    return exitCode;
}

bool DesktopRunner::StartVideo(RunOptions& options)
{
    Desktop& d = *_desktop;
    if (options.mode == RunMode::Offscreen)
    {
        Window::UseOffscreenDriver();
    }
    if (options.mode == RunMode::Windowed)
    {
        // SDL falls back to its offscreen driver by itself when no display answers; that is no window either.
        d.videoStarted = Window::DisplayConfigured() && Window::StartVideo();
        // The subsystem is shut down again so that the shared start further down can bring it up
        // afresh with the offscreen driver chosen explicitly.
        if (d.videoStarted && Window::IsOffscreenDriver())
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            d.videoStarted = false;
        }
        if (!d.videoStarted)
        {
            Log::Info("No display found: rendering offscreen instead.");
            options.mode = RunMode::Offscreen;
            if (options.screenshot.empty())
            {
                options.screenshot = options.fallbackScreenshot;
            }
            _report.fellBackToOffscreen = true;
            Window::UseOffscreenDriver();
        }
    }
    // Reached without video by a run that asked for offscreen and by one that has just fallen
    // back; a window that already started skips it.
    if (!d.videoStarted)
    {
        d.videoStarted = Window::StartVideo();
    }
    if (!d.videoStarted)
    {
        Log::Error(std::string("Video could not start: ") + SDL_GetError());
        return false;
    }
    d.offscreen = options.mode == RunMode::Offscreen;
    return true;
}

bool DesktopRunner::OpenDesktop(const RunOptions& options)
{
    Desktop& d = *_desktop;
    d.window = Window::Create(options.window);
    // The renderer needs the context that comes with the window. Without a window it stays null,
    // so the single test below covers both failures.
    if (d.window)
    {
        d.renderer = GlRenderer::Create();
    }
    if (!d.renderer)
    {
        return false;
    }
    d.painter = InterfacePainter::Create(*d.renderer);
    // The drawable size is in pixels and can differ from the window size on high-density displays.
    // The feeder gets both, while the world and the renderer work in pixels.
    d.window->DrawableSize(d.width, d.height);
    int windowWidth = 0;
    int windowHeight = 0;
    d.window->WindowSize(windowWidth, windowHeight);
    d.feeder.SetSizes(windowWidth, windowHeight, d.width, d.height);
    _world.SetScreenSize(d.width, d.height);
    _world.GetInput().SetSource(d.input);

    d.audio->Open(d.offscreen);
    if (options.audioOpened)
    {
        options.audioOpened(*d.audio);
    }

    // The equality holds once, at the load that completes the count. RunFrame has already counted
    // the current frame by then, so a load during the third frame records 3.
    d.sceneLoads = _world.SceneLoaded.Join([this, scenes = options.fallbackScenes](int) {
        Desktop& desk = *_desktop;
        if (++desk.scenesLoaded == scenes)
        {
            desk.loadedAtFrame = desk.frames;
        }
    });
    // A minimised window shows nothing, so it draws nothing.
    _world.AddFrameEndHook([this] {
        if (_desktop && _desktop->rendering && !_desktop->minimized)
        {
            DrawFrame();
        }
    });
    d.rendering = true;
    // Puts the display and the flag in the same known state, because WaitForNextFrame calls
    // SetVSync only when the plan differs from the flag.
    d.vsync = false;
    d.window->SetVSync(false);
    return true;
}

void DesktopRunner::DrawFrame()
{
    Desktop& d = *_desktop;
    // Canvases turn before the scene is gathered, so the picture shows them facing the camera as
    // it stands in this frame.
    FaceWorldCanvases(_world);
    d.gatherer.Gather(_world, d.frame, d.width, d.height);
    d.renderer->DrawScene(d.frame, d.width, d.height);
    if (d.painter)
    {
        d.painter->Begin(d.width, d.height, _world.UnscaledDeltaTime());
        d.drawer.Draw(_world, *d.painter, d.width, d.height);
        d.renderer->DrawInterface(d.painter->End());
    }
    if (d.captureNextFrame)
    {
        // Read here, before RunFrame swaps, because the back buffer's contents are undefined after
        // a swap.
        d.captured = d.renderer->ReadPixels(d.width, d.height);
        d.captureNextFrame = false;
    }
}

bool DesktopRunner::PollEvents()
{
    Desktop& d = *_desktop;
    bool running = true;
    SDL_Event event;
    // Drains the whole queue even after a close request. Events that the feeder takes go no
    // further.
    while (SDL_PollEvent(&event) != 0)
    {
        if (d.feeder.Feed(event))
        {
            continue;
        }
        if (event.type == SDL_QUIT)
        {
            running = false;
        }
        if (event.type != SDL_WINDOWEVENT || event.window.windowID != d.window->Id())
        {
            continue;
        }
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_CLOSE:
            running = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Offscreen runs ignore focus loss, so they are never paused by it. The focused flag
            // also makes repeated events harmless: one loss gives one pause, and one gain gives
            // one resume.
            if (d.focused && !d.offscreen)
            {
                d.focused = false;
                d.feeder.FocusLost();
                _world.SetApplicationPaused(true);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!d.focused)
            {
                d.focused = true;
                _world.SetApplicationPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            d.minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            d.minimized = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            d.window->DrawableSize(d.width, d.height);
            int windowWidth = 0;
            int windowHeight = 0;
            d.window->WindowSize(windowWidth, windowHeight);
            d.feeder.SetSizes(windowWidth, windowHeight, d.width, d.height);
            _world.SetScreenSize(d.width, d.height);
            break;
        }
        default:
            break;
        }
    }
    return running;
}

int DesktopRunner::LastFrame(const RunOptions& options) const
{
    const Desktop& d = *_desktop;
    if (!_report.fellBackToOffscreen || options.frames >= 0)
    {
        return options.frames;
    }
    if (d.loadedAtFrame >= 0)
    {
        // With the defaults, scenes loaded at frame 45 end the run at 165, and scenes loaded at
        // 1750 end it at the limit of 1800. At least one frame is added because RunFrame decides
        // on the capture before the frame in which the load is noticed.
        return std::min(options.fallbackFrameLimit, d.loadedAtFrame + std::max(1, options.fallbackFramesAfterLoad));
    }
    return options.fallbackFrameLimit;
}

void DesktopRunner::RunFrame(const RunOptions& options)
{
    Desktop& d = *_desktop;
    // Counted before the frame runs, so frames are numbered from 1 and the last one equals
    // LastFrame.
    ++d.frames;
    d.captureNextFrame = !options.screenshot.empty() && d.frames == LastFrame(options);
    if (d.offscreen)
    {
        _world.FrameAt(d.simulatedUs);
        // FrameAt leaves load time out of the next delta; the simulated clock passes it too, so every offscreen
        // frame lasts exactly SimulatedFrameUs of real and game time.
        d.simulatedUs += SimulatedFrameUs + _world.LoadTimeInLastFrameUs();
    }
    else
    {
        _world.FrameAt(MicrosecondsSince(d.epoch));
    }
    // The frame ends here for the driver too, so that it can retire what the frame used.
    d.renderer->EndFrame();
    d.window->Swap();
    // Cleared here as well, since a minimised window skips DrawFrame and would leave the request
    // standing.
    d.captureNextFrame = false;
}

void DesktopRunner::WaitForNextFrame(std::int64_t frameStartUs)
{
    Desktop& d = *_desktop;
    const FramePacer::Plan plan =
        FramePacer::Choose(_world.TargetFrameRate(), d.window->RefreshRate(), !d.focused || d.minimized);
    if (plan.vsync != d.vsync)
    {
        d.window->SetVSync(plan.vsync);
        d.vsync = plan.vsync;
    }
    const std::int64_t nextUs = d.pacer.NextFrameStartUs(plan, frameStartUs, MicrosecondsSince(d.epoch));
    if (!plan.background)
    {
        std::this_thread::sleep_until(d.epoch + std::chrono::microseconds(nextUs));
        return;
    }
    // In the background the wait ends early when an event arrives (the window coming back, a close).
    for (std::int64_t leftUs = nextUs - MicrosecondsSince(d.epoch); leftUs > 0;
         leftUs = nextUs - MicrosecondsSince(d.epoch))
    {
        // The remaining time is rounded up to whole milliseconds: 300 µs becomes 1 ms, where
        // rounding down would give 0 and a busy loop. Passing null leaves the event in the queue
        // for PollEvents.
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>((leftUs + 999) / 1000)) != 0)
        {
            break;
        }
    }
}

int DesktopRunner::WriteScreenshot(const RunOptions& options)
{
    Desktop& d = *_desktop;
    if (options.screenshot.empty())
    {
        return 0;
    }
    if (d.captured.Empty())
    {
        d.captured = d.renderer->ReadPixels(d.width, d.height);
    }
    if (!WritePng(options.screenshot, d.captured))
    {
        return 1;
    }
    _report.screenshotWritten = options.screenshot;
    Log::Info("Screenshot written to " + std::filesystem::absolute(options.screenshot).string());
    return 0;
}

void DesktopRunner::CloseDesktop()
{
    if (_desktop)
    {
        // Drawing stops and the scene subscription is dropped before the world shuts down, because
        // both callbacks reach into Desktop, which is about to go.
        _desktop->rendering = false;
        _desktop->sceneLoads = Subscription();
    }
    Leave();
    // The world may hold a backend over this output; it goes back to silence before the output closes.
    _world.SetAudioBackend(nullptr);
    _desktop.reset();
}
} // namespace engine
