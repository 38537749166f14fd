// Pass timing by finishing the pipeline after each pass: it slows the frame, so read the shares, not the
// frame rate. The time is the process's processor time (the game's thread and the renderer's workers),
// which other work on a busy machine disturbs far less than the wall clock.
#include "engine/render/gl/GlPassTimes.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {
double Now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

GlPassTimes::GlPassTimes() {
    const char* v = std::getenv("MOTO_PASS_TIMES");
    on_ = v && *v && std::string(v) != "0";
}

void GlPassTimes::BeginFrame() {
    if (!on_) return;
    glFinish();
    last_ = Now();
}

void GlPassTimes::Mark(const char* pass) {
    if (!on_) return;
    glFinish();
    double now = Now();
    double s = now - last_;
    last_ = now;
    for (Pass& p : passes_)
        if (p.name == pass) {
            p.seconds += s;
            return;
        }
    passes_.push_back({pass, s});
}

void GlPassTimes::EndFrame() {
    if (!on_ || ++frames_ < 300) return;
    std::string line;
    double total = 0;
    for (const Pass& p : passes_)
        total += p.seconds;
    for (Pass& p : passes_) {
        line += fmt::format(" {} {:.2f}", p.name, p.seconds * 1000 / frames_);
        p.seconds = 0;
    }
    std::fprintf(stderr, "pass times (processor ms a frame over %d frames, %.2f in all):%s\n", frames_,
                 total * 1000 / frames_, line.c_str());
    frames_ = 0;
}

} // namespace engine
