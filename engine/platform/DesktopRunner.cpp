#include "engine/platform/DesktopRunner.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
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

#include <chrono>
#include <cstdio>
#include <thread>

namespace engine
{
namespace
{
using Clock = std::chrono::steady_clock;

std::int64_t MicrosecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

// World-space canvases (bars and labels above objects) turn to face the main camera, so they read the same from
// any angle. The layout is redone only when one of them actually turned.
void FaceWorldCanvases(World& world)
{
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
    std::shared_ptr<QueuedInputSource> input = std::make_shared<QueuedInputSource>();
    SdlInputFeeder feeder{input};
    RenderFrame frame;
    int width = 1;
    int height = 1;
    bool rendering = false;
    bool captureNextFrame = false;
    Picture captured;

    ~Desktop()
    {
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
    const int frames = options.frames < 0 ? 0 : options.frames;
    _world.AddFrameEndHook([this] { FaceWorldCanvases(_world); });
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i)
    {
        _world.Frame(SimulatedFrameUs);
    }
    _report.framesRun = frames;
    _report.meanFrameUs = frames > 0 ? static_cast<double>(MicrosecondsBetween(start, Clock::now())) / frames : 0.0;
    Leave();
    return 0;
}

int DesktopRunner::RunWithWindow(RunOptions options)
{
    _desktop = std::make_unique<Desktop>();
    Desktop& d = *_desktop;
    if (options.mode == RunMode::Offscreen)
    {
        Window::UseOffscreenDriver();
    }
    if (options.mode == RunMode::Windowed)
    {
        // SDL falls back to its offscreen driver by itself when no display answers; that is no window either.
        d.videoStarted = Window::DisplayConfigured() && Window::StartVideo();
        if (d.videoStarted && Window::IsOffscreenDriver())
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            d.videoStarted = false;
        }
        if (!d.videoStarted)
        {
            std::printf("No display found: rendering the first %.0f seconds offscreen instead.\n",
                        static_cast<double>(options.fallbackFrames) * static_cast<double>(SimulatedFrameUs) * 1e-6);
            std::fflush(stdout);
            options.mode = RunMode::Offscreen;
            options.frames = options.fallbackFrames;
            if (options.screenshot.empty())
            {
                options.screenshot = options.fallbackScreenshot;
            }
            _report.fellBackToOffscreen = true;
            Window::UseOffscreenDriver();
        }
    }
    if (!d.videoStarted)
    {
        d.videoStarted = Window::StartVideo();
    }
    if (!d.videoStarted)
    {
        Log::Error(std::string("Video could not start: ") + SDL_GetError());
        Leave();
        return 1;
    }
    const bool offscreen = options.mode == RunMode::Offscreen;

    d.window = Window::Create(WindowOptions{});
    if (d.window)
    {
        d.renderer = GlRenderer::Create();
    }
    if (!d.renderer)
    {
        Leave();
        return 1;
    }
    d.painter = InterfacePainter::Create(*d.renderer);
    const auto updateSizes = [&d, this] {
        d.window->DrawableSize(d.width, d.height);
        int windowWidth = 0;
        int windowHeight = 0;
        d.window->WindowSize(windowWidth, windowHeight);
        d.feeder.SetSizes(windowWidth, windowHeight, d.width, d.height);
        _world.SetScreenSize(d.width, d.height);
    };
    updateSizes();
    _world.GetInput().SetSource(d.input);

    d.audio->Open(offscreen);
    if (options.audioOpened)
    {
        options.audioOpened(*d.audio);
    }

    _world.AddFrameEndHook([this] {
        if (!_desktop || !_desktop->rendering)
        {
            return;
        }
        Desktop& desk = *_desktop;
        FaceWorldCanvases(_world);
        desk.gatherer.Gather(_world, desk.frame, desk.width, desk.height);
        desk.renderer->DrawScene(desk.frame, desk.width, desk.height);
        if (desk.painter)
        {
            desk.painter->Begin(desk.width, desk.height, _world.UnscaledDeltaTime());
            desk.drawer.Draw(_world, *desk.painter, desk.width, desk.height);
            desk.renderer->DrawInterface(desk.painter->End());
        }
        if (desk.captureNextFrame)
        {
            desk.captured = desk.renderer->ReadPixels(desk.width, desk.height);
            desk.captureNextFrame = false;
        }
    });
    d.rendering = true;

    bool loaded = false;
    const Subscription loads = _world.SceneLoaded.Join([&loaded](int) { loaded = true; });

    bool running = true;
    bool focused = true;
    int frame = 0;
    std::int64_t workUs = 0;
    auto last = Clock::now();
    auto deadline = last;
    bool vsync = false;
    d.window->SetVSync(false);
    while (running && (options.frames < 0 || frame < options.frames))
    {
        SDL_Event event;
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
            else if (event.type == SDL_WINDOWEVENT && event.window.windowID == d.window->Id())
            {
                switch (event.window.event)
                {
                case SDL_WINDOWEVENT_CLOSE:
                    running = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (focused && !offscreen)
                    {
                        focused = false;
                        d.feeder.FocusLost();
                        _world.SetApplicationPaused(true);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!focused)
                    {
                        focused = true;
                        _world.SetApplicationPaused(false);
                    }
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateSizes();
                    break;
                default:
                    break;
                }
            }
        }
        if (!running)
        {
            break;
        }

        const auto frameStart = Clock::now();
        std::int64_t delta = SimulatedFrameUs;
        if (!offscreen)
        {
            delta = MicrosecondsBetween(last, frameStart);
            if (loaded)
            {
                // The load ran inside the previous frame; the game should not see it as elapsed play time.
                delta = std::max<std::int64_t>(0, delta - _world.LastLoadDurationUs());
            }
        }
        loaded = false;
        last = frameStart;
        ++frame;
        d.captureNextFrame = !options.screenshot.empty() && options.frames >= 0 && frame == options.frames;
        _world.Frame(delta);
        d.window->Swap();
        workUs += MicrosecondsBetween(frameStart, Clock::now());

        if (!offscreen)
        {
            const int cap = _world.TargetFrameRate();
            if (cap > 0)
            {
                if (vsync)
                {
                    d.window->SetVSync(false);
                    vsync = false;
                }
                const auto period = std::chrono::microseconds(1000000 / cap);
                deadline += period;
                const auto now = Clock::now();
                if (deadline < now - period)
                {
                    deadline = now;
                }
                std::this_thread::sleep_until(deadline);
            }
            else if (!vsync)
            {
                d.window->SetVSync(true);
                vsync = true;
                deadline = Clock::now();
            }
        }
    }
    _report.framesRun = frame;
    _report.meanFrameUs = frame > 0 ? static_cast<double>(workUs) / frame : 0.0;

    int exitCode = 0;
    if (!options.screenshot.empty())
    {
        if (d.captured.Empty())
        {
            d.captured = d.renderer->ReadPixels(d.width, d.height);
        }
        if (WritePng(options.screenshot, d.captured))
        {
            _report.screenshotWritten = options.screenshot;
            std::printf("Screenshot written to %s\n", std::filesystem::absolute(options.screenshot).string().c_str());
            std::fflush(stdout);
        }
        else
        {
            exitCode = 1;
        }
    }
    d.rendering = false;
    Leave();
    // The world may hold a backend over this output; it goes back to silence before the output closes.
    _world.SetAudioBackend(nullptr);
    _desktop.reset();
    return exitCode;
}
} // namespace engine
