// The renderer's front: which backend draws, the frame loop's render phase, and screenshots.
#pragma once

#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

class Graphics {
public:
    // The null backend until a window installs its own.
    static RenderBackend& backend();
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static bool hasWindow();

    // Draws a frame with the current backend (the windowed loop's render phase calls it).
    static void RenderFrame();
    // Draws the current state and writes it as a PNG; false with a reason (headless runs have none).
    static bool Screenshot(const std::string& path, std::string& error);
    // Draws the current state and reads it back (tests look at pixels).
    static bool Capture(Image& out, std::string& error);
};

} // namespace engine
