// Frames per second of a windowed ride on Freeroam with the riding screen drawn over it (the HUD, its
// controls and readings), beside the same ride with the riding screen hidden, under Xvfb with Mesa's
// software OpenGL at 1280 x 720: what the HUD costs on top of the open world. Budget: at least 60.
#include "app/desktop/Desktop.h"
#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "engine/console/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "tests/support/Autopilot.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Frames for `seconds` of wall time, the autopilot steering before each one.
double FramesPerSecond(double seconds, testsupport::Autopilot& pilot) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    int frames = 0;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        if (auto* bike = game::TheManager::vehicleController.get()) pilot.Steer(*bike);
        FrameLoop::RunFrame();
        ++frames;
    }
    return frames / std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    rendertest::XvfbDisplay display;
    if (!bench::StartWindowDisplay("bench_session_window", display, 1920, 1080)) return 1;
    std::string error;
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
    Random::Seed(1);
    WindowOptions options;
    options.vsync = false;
    auto desktop = Desktop::Open(options, error);
    if (!desktop) {
        std::fprintf(stderr, "bench_session_window: %s\n", error.c_str());
        return 1;
    }
    Application::targetFrameRate = 0; // what the renderer can do, not the cap
    if (!bench::StartGame("bench_session_window")) return 1;
    if (!Console::LoadSceneAndStart("Freeroam", error)) {
        std::fprintf(stderr, "bench_session_window: cannot load Freeroam: %s\n", error.c_str());
        return 1;
    }
    testsupport::Autopilot pilot(
        {{3, 90}, {3, 180}, {183, 183}, {183, -183}, {-87, -183}, {-87, -93}, {3, -93}}, 90, true);
    FramesPerSecond(1, pilot); // warm up: shaders, textures and glyphs
    // A second with the riding screen and a second without, in turn, so both see the same stretches of road.
    GameObject* screen = GameObject::Find("/RideSession/UI Root");
    double withHud = 0, without = 0;
    RenderStats hudStats{}, bareStats{};
    constexpr int kRounds = 8;
    for (int i = 0; i < kRounds; ++i) {
        if (screen) screen->SetActive(true);
        withHud += FramesPerSecond(1, pilot) / kRounds;
        hudStats = Graphics::backend().stats();
        if (screen) screen->SetActive(false);
        without += FramesPerSecond(1, pilot) / kRounds;
        bareStats = Graphics::backend().stats();
    }
    std::printf(
        "Freeroam ride with traffic and the riding screen, 1280 x 720, software OpenGL under Xvfb: %.1f "
        "frames per second (%d draw calls, %d triangles a frame; budget: at least 60)\n",
        withHud, hudStats.drawCalls, hudStats.triangles);
    std::printf("the same ride with the riding screen hidden: %.1f frames per second (%d draw calls)%s\n",
                without, bareStats.drawCalls, screen ? "" : " (no riding screen found)");
    Scene::ResetAll();
    desktop.reset();
    Prefs::Close();
    return 0;
}
