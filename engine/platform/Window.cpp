/*
 * Wraps an SDL2 window and its OpenGL context as one object. The order of calls matters: the
 * driver is chosen first, StartVideo brings it up, and Create then sets the context attributes,
 * makes the window and attaches the context. The remaining methods pass straight through to SDL on
 * that pair.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine
{
bool Window::StartVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        return false;
    }
    return true;
}

bool Window::DisplayConfigured()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as missing. Nothing is opened here, so true does
        // not prove that the display works.
        if (value != nullptr && *value != '\0')
        {
            return true;
        }
    }
    return false;
}

void Window::UseOffscreenDriver()
{
    // SDL reads this hint when the video subsystem starts, so a later call does not switch the
    // running driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

bool Window::IsOffscreenDriver()
{
    // SDL returns null while no video driver is running, so the answer is false before StartVideo.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") == 0;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options)
{
    // These must precede SDL_CreateWindow, which chooses the window's pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // A portrait window that still fits a small or landscape screen: shrink to 90 % of the usable height.
    int width = options.logicalWidth;
    int height = options.logicalHeight;
    SDL_Rect usable{};
    if (!IsOffscreenDriver() && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        height > usable.h * 9 / 10)
    {
        // Both sides shrink by one factor to keep the proportions. With 800 usable points, 540 x
        // 960 shrinks by 0.75 to 405 x 720.
        const float shrink = static_cast<float>(usable.h) * 0.9f / static_cast<float>(height);
        width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr)
    {
        Log::Error(std::string("The window could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr)
    {
        Log::Error(std::string("The OpenGL 3.3 context could not be created: ") + SDL_GetError());
        // No Window object owns the handle yet, so it has to be released by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window()
{
    // The context goes first, while the window it was created for still exists.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
}

void Window::DrawableSize(int& width, int& height) const
{
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // Never reports less than 1 x 1, so callers can divide by either side.
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void Window::WindowSize(int& width, int& height) const
{
    SDL_GetWindowSize(_window, &width, &height);
}

unsigned Window::Id() const
{
    return SDL_GetWindowID(_window);
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
    {
        return 0;
    }
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::SetVSync(bool on)
{
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(_window);
}
} // namespace engine
