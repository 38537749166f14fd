// The riding session headless, the way a player starts it: the garage's maps, TRAFFIC and DRIVE through
// the loading screen into Freeroam, then 60 simulated seconds round the city's blocks with the whole
// session running (the on-screen controls, readings, odometer, ad pacing, areas, day and night, the
// traffic), paused and resumed halfway, as a multiple of real time (budget at least 200).
#include "bench/BenchGame.h"
#include "engine/console/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/session/MenuController.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/traffic/TrafficSpawner.h"
#include "tests/support/Autopilot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr double kSimSeconds = 60, kStep = 0.02;

double Since(WallClock::time_point t) {
    return std::chrono::duration<double>(WallClock::now() - t).count();
}

// What a player clicks from the garage to the ride; false with the answer that failed.
bool DriveFromTheGarage(Console& console) {
    const char* lines[] = {
        "load MainGarage",
        "frames 30",
        "click \"/UI Root/Main/MainButtons/MainButtonsPivot/SelectCar/RowCorner/Row/CarsMenu/MapsButton\"",
        "frames 40",
        "click \"/UI Root/Maps/BottomCorner/Modes/Traffic\"",
        "click \"/UI Root/Maps/BottomCorner/DriveButton\"",
    };
    for (const char* line : lines) {
        auto answer = console.Execute(line);
        if (!console.lastOk()) {
            std::printf("session: %s: %s\n", line, answer ? answer->c_str() : "");
            return false;
        }
    }
    for (int i = 0; i < 600 && SceneManager::activeSceneName() != "Freeroam"; ++i)
        FrameLoop::RunFrame();
    FrameLoop::RunFrames(5);
    return game::MenuController::Instance && game::TheManager::vehicleController;
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    if (!bench::StartGame("bench_session")) return 1;
    bench::UseFixedSteps(kStep);
    Console console;
    auto start = WallClock::now();
    if (!DriveFromTheGarage(console)) {
        std::printf("session: the drive from the garage did not reach a ride on Freeroam\n");
        return 1;
    }
    const double toRide = Since(start);

    testsupport::Autopilot pilot(
        {{3, 90}, {3, 180}, {183, 183}, {183, -183}, {-87, -183}, {-87, -93}, {3, -93}}, 90, true);
    const int frames = static_cast<int>(kSimSeconds / kStep);
    int traffic = 0;
    float topSpeed = 0;
    start = WallClock::now();
    for (int i = 0; i < frames; ++i) {
        auto* bike = game::TheManager::vehicleController.get();
        if (bike) {
            pilot.Steer(*bike);
            topSpeed = std::max(topSpeed, bike->speed);
        }
        if (auto* m = game::MenuController::Instance.get(); m && i == frames / 2) {
            m->PauseGame();
            FrameLoop::RunFrames(10); // the pause screen over the frozen ride
            m->PlayGame();
        }
        FrameLoop::RunFrame();
        if (auto* s = kits::TrafficSpawner::Instance.get()) traffic = std::max(traffic, s->ActiveCount());
    }
    const double rideSeconds = Since(start);
    const auto* m = game::MenuController::Instance.get();
    std::printf("garage to the ride (maps, TRAFFIC, DRIVE, the loading screen): %.0f ms\n", toRide * 1000);
    std::printf(
        "Freeroam ride with the whole session and traffic: %.0f simulated s in %.3f s = %.0f x real time "
        "(budget: at least 200); top speed %.0f km/h, %zu waypoints passed, up to %d traffic vehicles, "
        "odometer %.2f km\n",
        kSimSeconds, rideSeconds, kSimSeconds / rideSeconds, topSpeed, pilot.reached(), traffic,
        m ? m->driveKM : 0.0f);
    Scene::ResetAll();
    Prefs::Close();
    return 0;
}
