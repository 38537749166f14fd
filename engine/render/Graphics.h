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

    // The screenshot key's save: "screenshot" + N + ".png" in the working folder, N the first number
    // above `after` with no such file, answered (0 when it cannot save; logged). Only the first call of
    // a frame saves, later ones answer its N, so the window's own key and a scene's screenshot
    // component that both see one press save one file.
    static int SaveNumberedScreenshot(int after = 0);
    static int NextScreenshotNumber(int after = 0);
};

} // namespace engine
