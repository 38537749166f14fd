// Window creation and window events. Sizes go to Screen (and to the interface through the listener),
// so everything reads the drawable size in pixels.
#include "engine/os/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

// Opens an SDL window with an OpenGL context and keeps the engine's global Screen and Application
// state in step with it. Open fails with a null result and a message in `error`; on success it has
// already filled in the sizes. After that PumpEvents drains the event queue, and size changes pass
// through RefreshSize, the one place that writes the drawable size and pixel scale. Swap then
// presents the frame drawn.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER"); // a chosen driver may need no display server
    if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
        error =
            "no display to open a window on (DISPLAY is not set); run with --headless to play without one";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display (") + SDL_GetError() +
                "); run with --headless to play without one";
        return nullptr;
    }
    // These attributes have to be set before SDL_CreateWindow, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // The constructor is private, which rules out make_unique. From here on, leaving the function
    // runs the destructor, which copes with a null window or context.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); run with --headless to play without one";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() +
                "); run with --headless to play without one";
        return nullptr; // the destructor closes the window
    }
    // Adaptive vsync first (no stall when a frame is late), then plain vsync.
    w->vsync_ = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // Interval 0 is asked for explicitly, since a driver's default may be to wait for vsync.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    w->fullscreen_ = options.fullscreen;
    // Kept even when starting in full screen, so that the first switch to a window has a size to
    // return to.
    w->windowedWidth_ = options.width;
    w->windowedHeight_ = options.height;
    Screen::fullScreen = w->fullscreen_;
    w->RefreshSize();
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
    return w;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Reads the size in window coordinates and in pixels. A drawable side is held to at least 1, so a
// window with no area can't cause a division by zero in an aspect ratio. A window 1280 wide with
// 2560 drawable pixels gives a scale of 2.
void SdlWindow::RefreshSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    drawableWidth_ = pw > 0 ? pw : 1;
    drawableHeight_ = ph > 0 ? ph : 1;
    pixelScale_ = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    Screen::width = drawableWidth_;
    Screen::height = drawableHeight_;
}

void SdlWindow::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    // Must be read before the switch; afterwards SDL would report the full-screen size.
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("cannot switch full screen: {}", SDL_GetError());
        // Puts the global flag back to the state the window is really in, in case it already holds
        // the requested one.
        Screen::fullScreen = fullscreen_;
        return;
    }
    // Back in a window at the size it had; without a window manager SDL would leave it screen-sized.
    if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    fullscreen_ = on;
    Screen::fullScreen = on;
    RefreshSize();
}

// Window events are handled here first and then passed to `other` as well, so it already sees the
// new sizes. SDL_QUIT is not passed on, and `other` may be empty.
void SdlWindow::PumpEvents(const std::function<void(const SDL_Event&)>& other) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            // One resize can send both events; RefreshSize only rereads the current sizes, so
            // running it twice does no harm.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED:
                RefreshSize();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                minimized_ = false;
                RefreshSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Application::isFocused = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Application::isFocused = false;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                closeRequested_ = true;
                break;
            default:
                break;
            }
            if (other) other(e);
        } else if (other) {
            other(e);
        }
    }
    // Published once the queue is empty, so a minimise and restore in the same pump leave only the
    // final state.
    Application::isMinimized = minimized_;
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

} // namespace engine
