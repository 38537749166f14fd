// Frames per second of the windowed game under Xvfb with Mesa's software OpenGL at 1280 x 720: the render
// demo with 500 extra boxes and 50 extra widgets, a ride on the test track and one round the open world's
// city with traffic, beside glxgears on the same display in the same run, and the run's peak memory. The
// budget is 60 frames per second; the ratio to glxgears says how this machine's software renderer compares,
// so the figure reads the same on a faster or slower machine.
#include "app/desktop/Desktop.h"
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "bench/BenchGame.h"
#include "bench/BenchWindow.h"
#include "engine/console/Console.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Application.h"
#include "engine/os/QualitySettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/MotorcycleController.h"
#include "tests/support/Autopilot.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

using namespace engine;

namespace {

// glxgears prints "N frames in 5.0 seconds = F FPS" every five seconds; the mean of its reports.
double GlxgearsFps(double seconds) {
    std::string command =
        "timeout " + std::to_string(static_cast<int>(seconds + 1)) + " env vblank_mode=0 glxgears 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return 0;
    std::regex line(R"(([0-9.]+) FPS)");
    std::vector<double> reports;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) {
        std::cmatch m;
        if (std::regex_search(buffer, m, line)) reports.push_back(std::stod(m[1].str()));
    }
    pclose(p);
    double sum = 0;
    for (double r : reports)
        sum += r;
    return reports.empty() ? 0 : sum / static_cast<double>(reports.size());
}

// 500 boxes over the ground in front of the camera, in five shared materials (instanced as the game's
// props would be), and 50 widgets: a column of labelled cards down the right side.
void AddLoad() {
    std::vector<std::shared_ptr<Material>> materials;
    for (const char* m : {"Materials/Demo/Red", "Materials/Demo/Blue", "Materials/Demo/Yellow",
                          "Materials/Demo/Concrete", "Materials/Demo/Crate"})
        materials.push_back(Resources::Load<Material>(m));
    auto box = Resources::Load<Mesh>("box");
    for (int i = 0; i < 500; ++i) {
        GameObject* g = GameObject::Create("Load Box");
        float size = Random::Range(0.3f, 1.2f);
        g->transform()->localPosition = {Random::Range(-30.0f, 30.0f), size * 0.5f,
                                         Random::Range(12.0f, 80.0f)};
        g->transform()->localRotation = Euler(0, Random::Range(0.0f, 90.0f), 0);
        g->transform()->localScale = vec3(size);
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->sharedMaterials = {materials[i % materials.size()]};
    }
    GameObject* root = GameObject::Find("/UI Root");
    for (int i = 0; i < 25; ++i) {
        GameObject* card = Scene::Current().Create("Load Card", root->transform());
        card->transform()->localPosition = {560, 330 - i * 27.0f, 0};
        auto* s = card->AddComponent<Sprite>();
        s->shape = SpriteShape::RoundedRectangle;
        s->width = 130;
        s->height = 24;
        s->cornerRadius = 6;
        s->color = Color(0.05f, 0.06f, 0.09f, 0.6f);
        GameObject* text = Scene::Current().Create("Text", card->transform());
        auto* l = text->AddComponent<Label>();
        l->text = "ITEM " + std::to_string(i + 1);
        l->fontSize = 16;
        l->width = 120;
        l->height = 20;
        l->depth = 1;
    }
}

// A measured stretch of frames: the frame rate on the wall clock, and the process's processor time a frame
// (the game's thread and the renderer's worker threads, not the X server), which a busy machine disturbs
// far less than the wall clock.
struct Frames {
    double fps = 0;
    double cpuMs = 0;
};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `count` frames (on the fixed clock, so every run covers the same stretch of the ride whatever the
// machine's speed); `each` runs before every frame.
template <class Each = void (*)()>
Frames RunMeasured(
    int count, Each each = [] {}) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    double cpu = CpuSeconds();
    for (int i = 0; i < count; ++i) {
        each();
        FrameLoop::RunFrame();
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return {count / wall, (CpuSeconds() - cpu) * 1000 / count};
}

} // namespace

// Scenes named on the command line (RenderDemo, TestTrack, Freeroam) run alone; none: all three.
int main(int argc, char** argv) {
    Log::SetLevel(LogLevel::Warning);
    auto wanted = [&](const char* scene) {
        if (argc < 2) return true;
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == scene) return true;
        return false;
    };
    rendertest::XvfbDisplay display;
    if (!bench::StartWindowDisplay("bench_render", display, 1920, 1080)) return 1;
    std::string error;
    const double gears = argc < 2 ? GlxgearsFps(10) : 0; // a run of named scenes is a quick comparison

    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
    Random::Seed(1);
    WindowOptions options;
    options.vsync = false;
    auto desktop = Desktop::Open(options, error);
    if (!desktop) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        return 1;
    }
    Application::targetFrameRate = 0; // measure what the renderer can do, not the cap
    if (!bench::StartGame("bench_render")) return 1;
    double fps = 0;
    RenderStats stats;
    if (wanted("RenderDemo")) {
        if (!Console::LoadSceneAndStart("RenderDemo", error)) {
            std::fprintf(stderr, "bench_render: cannot load RenderDemo: %s\n", error.c_str());
            return 1;
        }
        AddLoad();
        FrameLoop::RunFrames(30); // warm up: shaders, textures and glyphs
        fps = RunMeasured(480).fps;
        stats = Graphics::backend().stats();
        std::printf(
            "RenderDemo + 500 boxes + 50 widgets, 1280 x 720, software OpenGL under Xvfb: %.1f frames per "
            "second (%d draw calls, %d triangles a frame; budget: at least 60)\n",
            fps, stats.drawCalls, stats.triangles);
    }

    // A ride on the test track: full throttle up the main straight with the chase camera.
    double trackFps = 0;
    if (!wanted("TestTrack")) {
    } else if (Console::LoadSceneAndStart("TestTrack", error)) {
        if (auto* bike = game::TheManager::vehicleController.get()) bike->gasInput = 1;
        FrameLoop::RunFrames(30);
        Frames track = RunMeasured(480);
        trackFps = track.fps;
        stats = Graphics::backend().stats();
        std::printf(
            "TestTrack ride, same conditions: %.1f frames per second, %.1f ms of processor time a frame (%d "
            "draw calls, %d triangles a frame)\n",
            trackFps, track.cpuMs, stats.drawCalls, stats.triangles);
        // The same ride with the 3D view drawn at 60 % of the window's size and stretched.
        QualitySettings::renderScale = 0.6f;
        FrameLoop::RunFrames(10);
        double scaledFps = RunMeasured(480).fps;
        QualitySettings::renderScale = 1;
        std::printf("TestTrack ride, 3D view at 60 %% of the window: %.1f frames per second\n", scaledFps);
    } else {
        std::printf("TestTrack: cannot load (%s)\n", error.c_str());
    }
    // Freeroam: round the city's blocks with the traffic about, the chase camera behind.
    double worldFps = 0;
    if (!wanted("Freeroam")) {
    } else if (Console::LoadSceneAndStart("Freeroam", error)) {
        testsupport::Autopilot pilot(
            {{3, 90}, {3, 180}, {183, 183}, {183, -183}, {-87, -183}, {-87, -93}, {3, -93}}, 90, true);
        auto steer = [&] {
            if (auto* bike = game::TheManager::vehicleController.get()) pilot.Steer(*bike);
        };
        for (int i = 0; i < 30; ++i) {
            steer();
            FrameLoop::RunFrame();
        }
        // Twelve seconds of the ride a second at a time, so the slowest view shows beside the mean.
        double slowest = 1e9, wall = 0, cpuMs = 0;
        RenderStats slowStats{};
        constexpr int kStretches = 12, kFrames = 60;
        for (int s = 0; s < kStretches; ++s) {
            Frames f = RunMeasured(kFrames, steer);
            wall += kFrames / f.fps;
            cpuMs += f.cpuMs / kStretches;
            if (f.fps < slowest) slowest = f.fps, slowStats = Graphics::backend().stats();
        }
        worldFps = kStretches * kFrames / wall;
        std::printf(
            "Freeroam ride with traffic, same conditions: %.1f frames per second (budget: at least 60), "
            "%.1f ms of processor time a frame; slowest second %.1f (%d draw calls, %d triangles a frame)\n",
            worldFps, cpuMs, slowest, slowStats.drawCalls, slowStats.triangles);
    } else {
        std::printf("Freeroam: cannot load (%s)\n", error.c_str());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the windowed run: %.0f MB (budget: under 300)\n",
                static_cast<double>(usage.ru_maxrss) / 1024);
    if (gears > 0) {
        std::printf("glxgears on the same display: %.1f frames per second\n", gears);
        std::printf("moto / glxgears: %.3f (render demo), %.3f (test track)\n", fps / gears,
                    trackFps / gears);
    }
    Scene::ResetAll();
    desktop.reset();
    Prefs::Close();
    auto below = [&](const char* scene, double f) { return wanted(scene) && f < 60; };
    if (below("RenderDemo", fps) || below("TestTrack", trackFps) || below("Freeroam", worldFps))
        std::printf("below the budget of 60 frames per second\n");
    return 0;
}
