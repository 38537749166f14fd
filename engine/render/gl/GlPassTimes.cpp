// Pass timing by finishing the pipeline after each pass: it slows the frame, so read the shares, not the
// frame rate.
#include "engine/render/gl/GlPassTimes.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

GlPassTimes::GlPassTimes() {
    const char* v = std::getenv("MOTO_PASS_TIMES");
    on_ = v && *v && std::string(v) != "0";
}

void GlPassTimes::BeginFrame() {
    if (!on_) return;
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void GlPassTimes::Mark(const char* pass) {
    if (!on_) return;
    glFinish();
    auto now = std::chrono::steady_clock::now();
    double s = std::chrono::duration<double>(now - last_).count();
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
    std::fprintf(stderr, "pass times (ms a frame over %d frames, %.2f in all):%s\n", frames_,
                 total * 1000 / frames_, line.c_str());
    frames_ = 0;
}

} // namespace engine
