// The saved-state store's costs on a real SQLite file: one write, and the end-of-frame commit with 1, 10
// and 100 changed keys (budgets: a write under 2 us, a frame commit under 200 us).
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A save file in a fresh temp folder holding a game-sized set of keys, removed at the end.
class BenchSave {
public:
    BenchSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "moto-bench-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        if (!engine::Prefs::OpenFile((folder_ / "save.db").string())) std::abort();
        for (int i = 0; i < 500; ++i)
            engine::Prefs::SetInt("Setup" + std::to_string(i), i);
        engine::Prefs::Save();
    }
    ~BenchSave() {
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

void BM_PrefsWrite(benchmark::State& state) {
    BenchSave save;
    const std::vector<std::string> keys = {"Coins", "Level", "Distance", "BestJump"};
    int32_t value = 0;
    size_t i = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt(keys[i++ & 3], ++value);
        // A frame writes a handful of keys and then commits; keep the pending set that size.
        if ((i & 63) == 0) {
            state.PauseTiming();
            engine::Prefs::CommitFrame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PrefsWrite);

void BM_PrefsFrameCommit(benchmark::State& state) {
    BenchSave save;
    const int changed = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int k = 0; k < changed; ++k)
        keys.push_back("Key" + std::to_string(k));
    int32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (int k = 0; k < changed; ++k) {
            if (k % 3 == 2)
                engine::Prefs::SetString(keys[k], "Red|Blue|" + std::to_string(frame));
            else if (k % 3 == 1)
                engine::Prefs::SetFloat(keys[k], float(frame) * 0.5f);
            else
                engine::Prefs::SetInt(keys[k], frame);
        }
        state.ResumeTiming();
        engine::Prefs::CommitFrame();
    }
    if (engine::Prefs::PendingCount() != 0) state.SkipWithError("a commit failed");
}
BENCHMARK(BM_PrefsFrameCommit)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
