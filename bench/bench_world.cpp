// The open world headless: loading Freeroam (budget under 300 ms, cold, with its resources) and 60
// simulated seconds of riding a loop of the city's streets with traffic on, as a multiple of real time
// (budget at least 200), with the peak memory of the process.
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "bench/BenchGame.h"
#include "engine/console/Console.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/traffic/TrafficSpawner.h"
#include "tests/support/Autopilot.h"

#include <sys/resource.h>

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

// Round the blocks east of the avenue and back, on the right-hand lanes: corners, junctions, the
// traffic about, and no wall to stop in.
std::vector<vec2> CityLoop() {
    return {{3, 90}, {3, 180}, {183, 183}, {183, -183}, {-87, -183}, {-87, -93}, {3, -93}};
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    if (!bench::StartGame("bench_world")) return 1;
    bench::UseFixedSteps(kStep);

    std::string error;
    auto start = WallClock::now();
    if (!Console::LoadSceneAndStart("Freeroam", error)) {
        std::printf("world: cannot load Freeroam: %s\n", error.c_str());
        return 1;
    }
    double coldLoad = Since(start);
    // Loaded again, its resources already in memory: what the scene's objects cost on their own.
    start = WallClock::now();
    Console::LoadSceneAndStart("Freeroam", error);
    double warmLoad = Since(start);

    auto* bike = game::TheManager::vehicleController.get();
    if (!bike) {
        std::printf("world: Freeroam has no motorcycle\n");
        return 1;
    }
    testsupport::Autopilot pilot(CityLoop(), 90, true);
    int frames = static_cast<int>(kSimSeconds / kStep), traffic = 0;
    float topSpeed = 0;
    start = WallClock::now();
    for (int i = 0; i < frames; ++i) {
        if ((bike = game::TheManager::vehicleController.get())) {
            pilot.Steer(*bike);
            topSpeed = std::max(topSpeed, bike->speed);
        }
        FrameLoop::RunFrame();
        if (getenv("BENCH_TRACE") && bike && i % 100 == 0) {
            vec3 p = bike->transform()->position();
            std::printf("  %4.0f s: %.0f %.1f %.0f, %.0f km/h\n", i * kStep, p.x, p.y, p.z, bike->speed);
        }
        if (auto* s = kits::TrafficSpawner::Instance.get()) traffic = std::max(traffic, s->ActiveCount());
    }
    double rideSeconds = Since(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("loading Freeroam: %.0f ms cold, %.0f ms again (budget: under 300 ms)\n", coldLoad * 1000,
                warmLoad * 1000);
    std::printf("Freeroam ride with traffic: %.0f simulated s in %.3f s = %.0f x real time (budget: at least "
                "200); top speed %.0f km/h, %zu waypoints passed, up to %d traffic vehicles\n",
                kSimSeconds, rideSeconds, kSimSeconds / rideSeconds, topSpeed, pilot.reached(), traffic);
    std::printf("peak memory, headless: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    Scene::ResetAll();
    Prefs::Close();
    return 0;
}
