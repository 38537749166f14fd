// The windowed game: the desktop (window, OpenGL, devices, sound) around the same frame loop, the wall
// clock instead of the fixed frame time, and the garage as the first scene.
#include "app/moto/MotoApp.h"

#include "app/desktop/Desktop.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"

#include <cstdio>

namespace moto {

using namespace engine;

// Here, where the desktop's type is complete.
MotoApp::MotoApp(MotoOptions options) : options_(std::move(options)) {}
MotoApp::~MotoApp() = default;

bool MotoApp::OpenWindow() {
    WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.vsync = options_.vsync;
    std::string error;
    desktop_ = Desktop::Open(window, error);
    if (!desktop_) {
        std::fprintf(stderr, "moto: %s\n", error.c_str());
        return false;
    }
    FrameLoop::SetClock(std::make_unique<SteadyClock>());
    if (!options_.sceneGiven) options_.scene = "MainGarage";
    return true;
}

int MotoApp::RunWindowed() {
    desktop_->Run();
    return 0;
}

void MotoApp::CloseWindow() {
    desktop_.reset();
}

} // namespace moto
