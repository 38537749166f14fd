// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, full screen on request, vsync
// when the driver offers it. It keeps the screen size and the minimised and focus states current.
#pragma once

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "moto";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class SdlWindow {
public:
    // Opens the window; null with a one-line reason when there is no display or no OpenGL 3.3.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event: window events here (resize, minimise, focus, close), the rest to
    // `other` (keys, mouse, touches, pads).
    void PumpEvents(const std::function<void(const SDL_Event&)>& other);
    void Swap();

    bool fullscreen() const { return fullscreen_; }
    // Desktop-sized full screen, so switching never changes the monitor's mode.
    void SetFullscreen(bool on);
    bool minimized() const { return minimized_; }
    bool closeRequested() const { return closeRequested_; }
    bool vsync() const { return vsync_; }
    // The display's refresh rate in hertz, 0 when it is not known.
    int refreshRate() const;
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Drawable pixels per window coordinate (2 on a high-density screen).
    float pixelScale() const { return pixelScale_; }
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow() = default;
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool minimized_ = false;
    bool closeRequested_ = false;
    bool vsync_ = false;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0; // the size to go back to after full screen
    float pixelScale_ = 1;
};

} // namespace engine
