// Window tests: the game's desktop (window, OpenGL renderer, devices) on a private Xvfb display with
// Mesa's software OpenGL, the real content, and a scene loaded through the headless fixture's clock so
// every run draws the same frames.
#pragma once

#include "XvfbDisplay.h"
#include "app/desktop/Desktop.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/HeadlessFixture.h"

#include <memory>
#include <string>

namespace rendertest {

class WindowFixture : public testsupport::HeadlessFixture {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void RegisterTypes(engine::TypeRegistry& r) override;
    void SetUp() override;
    void TearDown() override;

    // Draws the current state and reads it back.
    engine::Image Capture();
    // Writes a picture under the build folder for a person to look at; returns its path.
    std::string Keep(const engine::Image& image, const std::string& name);

    std::unique_ptr<engine::Desktop> desktop;

private:
    static XvfbDisplay* display_;
    static std::string displayError_;
};

// Colour helpers for looking at pixels with tolerances.
float Distance(engine::Color a, engine::Color b); // largest channel difference, alpha ignored
// Mean and spread (standard deviation of luminance) over a rectangle of pixels.
struct PatchStats {
    engine::Color mean;
    float lumaSpread = 0;
};
PatchStats Patch(const engine::Image& image, int x0, int y0, int x1, int y1);

} // namespace rendertest
