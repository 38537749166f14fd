// What draws the scene: the OpenGL backend in windowed runs, the null backend headless. The backend
// draws every enabled camera in depth order, their image effects, then the interface.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture of the window; rows from the bottom up, like screen pixels.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // Pixel (x, y) from the bottom-left corner as a colour in 0..1; out-of-range reads clamp to the edge.
    Color At(int x, int y) const;
    // Writes an opaque RGB PNG (top row first, as image files are); false with a reason.
    bool WritePng(const std::string& path, std::string& error) const;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // Draws the current state of the scene into the window's back buffer (no swap).
    virtual void RenderFrame() = 0;
    // Reads back what the last RenderFrame drew; false with a reason when there is nothing to read.
    virtual bool Capture(Image& out, std::string& error) = 0;
    virtual RenderStats stats() const { return {}; }
    // Frames drawn since the backend was made (a minimised window draws none).
    virtual uint64_t framesDrawn() const { return 0; }
};

// Headless runs: nothing is drawn and there is nothing to capture.
class NullRenderBackend final : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    void RenderFrame() override {}
    bool Capture(Image&, std::string& error) override {
        error = "there is no window to capture in a headless run";
        return false;
    }
};

} // namespace engine
