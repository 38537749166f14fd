// The windowed game: opens the window, puts the OpenGL renderer, the window's devices and SDL_mixer
// sound in place of the headless ones, and joins the frame loop's input and render phases. Closing it
// restores the headless backends.
#pragma once

#include "app/desktop/FrameLimiter.h"
#include "engine/os/sdl/SdlWindow.h"

#include <memory>
#include <string>

struct SDL_Cursor;

namespace engine {

class SdlInputSource;

class Desktop {
public:
    // Null with a one-line reason when there is no display (the caller suggests --headless).
    static std::unique_ptr<Desktop> Open(const WindowOptions& options, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Runs frames until the window is closed or the game asks to quit.
    void Run();
    // Handles pending window and device events (the input phase does it each frame).
    void Pump();
    SdlWindow& window() { return *window_; }
    // "screenshot" + the next free number + ".png" in the working folder; returns the file name.
    static std::string NextScreenshotName();

private:
    Desktop() = default;
    void Render();
    // The pointer shows what it is over: a hand on something to click, a text bar on a text field.
    void UpdateCursor();

    std::unique_ptr<SdlWindow> window_;
    std::shared_ptr<SdlInputSource> input_;
    FrameLimiter limiter_;
    int inputHook_ = 0;
    int renderHook_ = 0;
    bool toggleFullscreen_ = false;
    int cursorShape_ = -1;
    ::SDL_Cursor* cursors_[3] = {nullptr, nullptr, nullptr};
};

} // namespace engine
