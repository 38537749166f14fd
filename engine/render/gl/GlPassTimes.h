// Where a frame's drawing time goes, for profiling on a software renderer: with MOTO_PASS_TIMES set in
// the environment each pass is finished (glFinish) and timed, and the mean of each pass is written to
// standard error every 300 frames. Off, it costs a branch per pass.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GlPassTimes {
public:
    GlPassTimes();
    bool on() const { return on_; }
    // The time since the previous mark (or the frame's start) goes to `pass`.
    void Mark(const char* pass);
    void BeginFrame();
    void EndFrame();

private:
    struct Pass {
        std::string name;
        double seconds = 0;
    };
    bool on_ = false;
    int frames_ = 0;
    std::vector<Pass> passes_;
    double last_ = 0; // processor seconds at the last mark
};

} // namespace engine
