// The garage windowed with Mesa's software OpenGL under Xvfb at 1280 x 720: how long a cold process takes
// from its start to the garage's first drawn frame, and frames per second in the showroom (with the
// orbit turning) and on the test track in the same run. Budgets: start to first frame under 1 s, loading
// the garage under 300 ms, 60 frames per second.
#include "app/desktop/Desktop.h"
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "engine/console/Console.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <sys/resource.h>

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

double Ms(WallClock::time_point from) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - from).count();
}

double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Frames per second over `seconds` of wall time, and the processor time a frame took summed over every
// thread (the software rasteriser's included): on a shared machine the first moves with the neighbours'
// load, the second much less, so it is the figure to compare builds by.
struct FrameRate {
    double fps = 0;
    double cpuMsPerFrame = 0;
};

FrameRate MeasureFrames(double seconds) {
    auto start = WallClock::now();
    const double cpuStart = ProcessCpuSeconds();
    int frames = 0;
    while (std::chrono::duration<double>(WallClock::now() - start).count() < seconds) {
        FrameLoop::RunFrame();
        ++frames;
    }
    const double wall = std::chrono::duration<double>(WallClock::now() - start).count();
    return {frames / wall, (ProcessCpuSeconds() - cpuStart) * 1000 / frames};
}

} // namespace

int main(int argc, char** argv) {
    // --content DIR reads another content folder (to time an older build against its own content).
    const char* contentDir = MOTO_CONTENT_DIR;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--content") contentDir = argv[i + 1];
    Log::SetLevel(LogLevel::Warning);
    rendertest::XvfbDisplay display;
    if (!bench::StartWindowDisplay("bench_garage", display, 1280, 720)) return 1;
    std::string error;

    // From here on is what a player's start costs: window, types, content, the garage, its first frame.
    const auto start = WallClock::now();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
    WindowOptions options;
    options.vsync = false;
    auto desktop = Desktop::Open(options, error);
    if (!desktop) {
        std::fprintf(stderr, "bench_garage: %s\n", error.c_str());
        return 1;
    }
    Application::targetFrameRate = 0;
    if (!bench::StartGame("bench_garage", contentDir)) return 1;
    const double windowMs = Ms(start);
    const auto loadStart = WallClock::now();
    if (!Console::LoadSceneAndStart("MainGarage", error)) {
        std::fprintf(stderr, "bench_garage: cannot load MainGarage: %s\n", error.c_str());
        return 1;
    }
    FrameLoop::RunFrame(); // the first drawn frame
    const double loadMs = Ms(loadStart);
    const double coldMs = Ms(start);
    std::printf(
        "MainGarage from a cold process to its first drawn frame: %.0f ms (budget: under 1000); window "
        "and types %.0f ms, loading the garage to its first drawn frame %.0f ms (budget: under 300)\n",
        coldMs, windowMs, loadMs);

    FrameLoop::RunFrames(60); // the opening fades end
    // The garage caps the game at 60 frames per second; lifted, the figure shows the headroom too.
    Application::targetFrameRate = 0;
    auto* orbit = game::MainGarageManager::Instance
                      ? game::MainGarageManager::Instance->cameraRotateAround.get()
                      : nullptr;
    if (orbit) { // turn the view slowly, as a player looking around would
        orbit->reset = false;
        orbit->xStarted = 0;
        orbit->xCurrent = 0.8f;
    }
    const FrameRate garage = MeasureFrames(8);
    const double garageFps = garage.fps;
    RenderStats stats = Graphics::backend().stats();
    std::printf(
        "MainGarage showroom, 1280 x 720, software OpenGL under Xvfb: %.1f frames per second, %.1f ms of "
        "processor time a frame over all threads (%d draw calls, %d triangles a frame; budget: at least "
        "60)\n",
        garageFps, garage.cpuMsPerFrame, stats.drawCalls, stats.triangles);

    double trackFps = 0;
    if (Console::LoadSceneAndStart("TestTrack", error)) {
        if (auto* bike = game::TheManager::vehicleController.get()) bike->gasInput = 1;
        Application::targetFrameRate = 0;
        FrameLoop::RunFrames(30);
        const FrameRate track = MeasureFrames(8);
        trackFps = track.fps;
        std::printf(
            "TestTrack ride, same conditions: %.1f frames per second, %.1f ms of processor time a frame\n",
            trackFps, track.cpuMsPerFrame);
    }
    Scene::ResetAll();
    desktop.reset();
    Prefs::Close();
    if (coldMs >= 1000 || loadMs >= 300 || garageFps < 60) std::printf("outside the garage's budget\n");
    return 0;
}
