// The loading screen windowed with Mesa's software OpenGL under Xvfb at 1280 x 720: from opening it
// (the drive button's scene change) to the ride's first drawn frame, with its progress bar at its own
// pace. Budget: under 1 s.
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
#include "engine/core/SceneManager.h"
#include "engine/os/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace engine;
using WallClock = std::chrono::steady_clock;

int main() {
    Log::SetLevel(LogLevel::Warning);
    rendertest::XvfbDisplay display;
    if (!bench::StartWindowDisplay("bench_loading", display, 1280, 720)) return 1;
    std::string error;
    // Real time, as a player has it: the bar moves at its own pace in seconds.
    WindowOptions options;
    options.vsync = false;
    auto desktop = Desktop::Open(options, error);
    if (!desktop) {
        std::fprintf(stderr, "bench_loading: %s\n", error.c_str());
        return 1;
    }
    Application::targetFrameRate = 0;
    if (!bench::StartGame("bench_loading")) return 1;
    if (!Console::LoadSceneAndStart("MainGarage", error)) {
        std::fprintf(stderr, "bench_loading: cannot load MainGarage: %s\n", error.c_str());
        return 1;
    }
    FrameLoop::RunFrames(30);
    const std::string ride = "TestTrack";
    double worst = 0, total = 0;
    const int runs = 5;
    for (int i = 0; i < runs; ++i) {
        game::SceneLoaderManager::sceneNameToLoad = ride;
        const auto start = WallClock::now();
        SceneManager::LoadScene(game::SceneLoaderManager::kSceneName);
        int frames = 0;
        // Until the ride's scene has drawn its first frame.
        while (SceneManager::activeSceneName() != ride && frames < 10000) {
            FrameLoop::RunFrame();
            ++frames;
        }
        FrameLoop::RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
        std::printf("loading screen to the ride's first drawn frame: %.0f ms (%d frames)\n", ms, frames + 1);
        if (!Console::LoadSceneAndStart("MainGarage", error)) return 1;
        FrameLoop::RunFrames(10);
    }
    std::printf(
        "loading screen to the ride's first frame, 1280 x 720, software OpenGL under Xvfb: %.0f ms on "
        "average, %.0f ms at worst (budget: under 1000)\n",
        total / runs, worst);
    Scene::ResetAll();
    desktop.reset();
    Prefs::Close();
    if (worst >= 1000) std::printf("outside the loading screen's budget\n");
    return 0;
}
