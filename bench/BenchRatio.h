// A console reporter that also keeps each benchmark's time per iteration, so a bench can print a
// ratio against the limit that ran beside it in the same process.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                nanos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "label: a / b = ratio (budget)" when both ran.
    void PrintRatio(const std::string& label, const std::string& a, const std::string& b,
                    const char* budget) const {
        auto ia = nanos.find(a), ib = nanos.find(b);
        if (ia == nanos.end() || ib == nanos.end() || ib->second <= 0) return;
        std::printf("%s: %.2f (%s)\n", label.c_str(), ia->second / ib->second, budget);
    }
    std::map<std::string, double> nanos;
};

} // namespace bench
