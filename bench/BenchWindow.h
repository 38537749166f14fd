// The windowed benchmarks' start: an Xvfb display of their own, software OpenGL and no sound device.
#pragma once

#include "tests/app/desktop/XvfbDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// False (and the reason on standard error, under the benchmark's name) when no display could be started.
inline bool StartWindowDisplay(const char* bench, rendertest::XvfbDisplay& display, int width, int height) {
    std::string error;
    if (!display.Start(width, height, error)) {
        std::fprintf(stderr, "%s: %s\n", bench, error.c_str());
        return false;
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}

} // namespace bench
