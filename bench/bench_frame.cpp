// One frame of 2,000 behaviours that only run Update, against the limit: a plain loop calling
// 2,000 std::function objects. The design budget is at most 3 times the plain loop.
#include "bench/BenchRatio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr int kCount = 2000;
int g_sink = 0;

struct Counter : Behaviour {
    void Update() override { ++g_sink; }
};

void BM_FrameOf2000Behaviours(benchmark::State& state) {
    Scene::ResetAll();
    FrameLoop::ClearHooks();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
    Time::timeScale = 0; // no fixed steps: only the Update path is measured
    for (int i = 0; i < kCount; ++i)
        GameObject::Create("B")->AddComponent<Counter>();
    FrameLoop::RunFrame(); // Start
    for (auto _ : state)
        FrameLoop::RunFrame();
    benchmark::DoNotOptimize(g_sink);
    Scene::ResetAll();
}
BENCHMARK(BM_FrameOf2000Behaviours);

void BM_Plain2000Functions(benchmark::State& state) {
    std::vector<std::function<void()>> calls(kCount, [] { ++g_sink; });
    for (auto _ : state)
        for (auto& f : calls)
            f();
    benchmark::DoNotOptimize(g_sink);
}
BENCHMARK(BM_Plain2000Functions);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("frame of 2,000 behaviours / 2,000 std::function calls", "BM_FrameOf2000Behaviours",
                        "BM_Plain2000Functions", "budget: at most 3");
    benchmark::Shutdown();
    return 0;
}
