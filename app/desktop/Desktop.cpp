// The desktop's frame hooks. A minimised window skips drawing and sleeps at the frame-rate target, so
// the game keeps its time without burning a core; F11 (or Alt+Enter) toggles full screen; the
// "screenshot" control (F9) saves the frame just drawn.
#include "app/desktop/Desktop.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/console/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/Screen.h"
#include "engine/os/sdl/SdlInputSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

std::unique_ptr<Desktop> Desktop::Open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<Desktop> d(new Desktop());
    d->window_ = SdlWindow::Open(options, error);
    if (!d->window_) return nullptr;
    try {
        Graphics::SetBackend(std::make_unique<GlRenderBackend>());
    } catch (const std::exception& e) {
        error = std::string("cannot start the renderer: ") + e.what();
        return nullptr;
    }
    Desktop* self = d.get();
    d->input_ = std::make_shared<SdlInputSource>([self] { self->Pump(); });
    Input::AddSource(d->input_);
    AudioSystem::SetBackend(SdlMixerBackend::Open());
    UIRoot::SetScreenSize(vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));

    d->inputHook_ = FrameLoop::AddHook(FramePhase::Input, [self] { self->Pump(); });
    d->renderHook_ = FrameLoop::AddHook(FramePhase::Render, [self] { self->Render(); });
    Console::SetHook("screenshot", [](const ConsoleHookCall& call) -> nlohmann::json {
        std::string file = call.args.at(0).get<std::string>();
        std::string why;
        if (!Graphics::Screenshot(file, why)) throw std::runtime_error(why);
        return {{"file", file}, {"width", Screen::width}, {"height", Screen::height}};
    });
    Log::Info("window {} x {} pixels, vsync {}", Screen::width, Screen::height,
              d->window_->vsync() ? "on" : "off");
    return d;
}

Desktop::~Desktop() {
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    Console::SetHook("screenshot", {});
    if (inputHook_) FrameLoop::RemoveHook(inputHook_);
    if (renderHook_) FrameLoop::RemoveHook(renderHook_);
    if (input_) Input::RemoveSource(input_.get());
    AudioSystem::SetBackend(nullptr);
    // GPU objects go while the window's context still exists.
    Graphics::SetBackend(nullptr);
    input_.reset();
    window_.reset();
}

void Desktop::Pump() {
    SdlInputSource* input = input_.get();
    SdlWindow& w = *window_;
    w.PumpEvents([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 ||
             (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
            toggleFullscreen_ = true;
        // Typed text (with the keyboard layout and compose keys applied) goes to the selected text field.
        if (e.type == SDL_TEXTINPUT) UIEvents::TypeText(e.text.text);
        if (input) input->Translate(e, w.drawableHeight(), w.pixelScale());
    });
    if (toggleFullscreen_) {
        toggleFullscreen_ = false;
        Screen::fullScreen = !w.fullscreen();
    }
    if (Screen::fullScreen != w.fullscreen()) w.SetFullscreen(Screen::fullScreen);
    UIRoot::SetScreenSize(vec2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)));
    if (w.closeRequested()) Application::Quit();
}

void Desktop::UpdateCursor() {
    int shape = 0;
    if (GameObject* h = UIEvents::hoveredObject()) {
        if (h->GetComponent<TextInput>())
            shape = 2;
        else if (Button* b = h->GetComponent<Button>(); !b || b->isEnabled)
            shape = 1;
    }
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    static const SDL_SystemCursor kinds[3] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                              SDL_SYSTEM_CURSOR_IBEAM};
    if (!cursors_[shape]) cursors_[shape] = SDL_CreateSystemCursor(kinds[shape]);
    if (cursors_[shape]) SDL_SetCursor(cursors_[shape]);
}

void Desktop::Render() {
    UpdateCursor();
    if (window_->minimized()) {
        limiter_.Wait(Application::targetFrameRate > 0 ? Application::targetFrameRate : 30);
        return;
    }
    Graphics::RenderFrame();
    // Shared with a scene's screenshot component: one press, one file.
    if (Input::GetActionDown("screenshot")) Graphics::SaveNumberedScreenshot();
    window_->Swap();
    // With vsync the swap already holds frames to the display; a second schedule beside it would now and
    // then miss a refresh and stutter. The cap then only applies when it is below the display's rate.
    int cap = Application::targetFrameRate;
    if (window_->vsync() && cap > 0 && cap >= window_->refreshRate() - 1 && window_->refreshRate() > 0)
        cap = 0;
    limiter_.Wait(cap);
}

void Desktop::Run() {
    while (!Application::quitRequested())
        FrameLoop::RunFrame();
}

std::string Desktop::NextScreenshotName() {
    return "screenshot" + std::to_string(Graphics::NextScreenshotNumber()) + ".png";
}

} // namespace engine
