#pragma once
// The desktop window with its OpenGL 3.3 core context (SDL2). Portrait by default, resizable, HiDPI aware:
// sizes are logical points, the drawable is in pixels. Owns SDL's video subsystem while it lives.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine
{
struct WindowOptions
{
    std::string title = "Velmora Rails";
    int logicalWidth = 540;
    int logicalHeight = 960;
};

class Window
{
  public:
    // Starts SDL's video subsystem with the current driver; false (and one log line) when there is no display.
    [[nodiscard]] static bool StartVideo();
    // Whether the environment names a display (X11 or Wayland) or a video driver to use.
    [[nodiscard]] static bool DisplayConfigured();
    // Selects the offscreen (EGL, no display) video driver for StartVideo.
    static void UseOffscreenDriver();
    [[nodiscard]] static bool IsOffscreenDriver();

    // Creates the window and its context on a started video subsystem; nullptr (with a log line) on failure.
    [[nodiscard]] static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pixels of the drawable (the window size times the display scale).
    void DrawableSize(int& width, int& height) const;
    // Logical points of the window (what mouse positions are measured in).
    void WindowSize(int& width, int& height) const;
    [[nodiscard]] unsigned Id() const;
    // Refresh rate of the display the window is on, in frames per second; 0 when the display does not say.
    [[nodiscard]] int RefreshRate() const;
    // Synchronises buffer swaps with the display when on; off when the loop paces itself.
    void SetVSync(bool on);
    void Swap();

  private:
    Window(SDL_Window* window, void* context) : _window(window), _context(context) {}

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
} // namespace engine
