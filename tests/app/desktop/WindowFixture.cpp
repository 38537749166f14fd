// One Xvfb display per test program; each test opens its own window on it.
#include "WindowFixture.h"

#include "app/types/GameControls.h"
#include "engine/input/Input.h"
#include "engine/os/Application.h"
#include "engine/os/QualitySettings.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSystem.h"
#include "kits/sky/SkyTypes.h"

#include <cmath>
#include <filesystem>

namespace rendertest {

using namespace engine;

// Gives each test a newly opened window on a display shared by its suite, and turns what was drawn
// into numbers a test can compare. A display that fails to start leaves a null pointer and a
// message, which SetUp reports in each test. Settings and input are global, so they are reset
// before the window opens, and input and render settings again after it closes.
XvfbDisplay* WindowFixture::display_ = nullptr;
std::string WindowFixture::displayError_;

void WindowFixture::SetUpTestSuite() {
    // No sound card in a test: SDL's silent driver keeps the mixer running without one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    display_ = new XvfbDisplay();
    if (!display_->Start(1920, 1080, displayError_)) {
        delete display_;
        display_ = nullptr;
    }
}

void WindowFixture::TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
}

void WindowFixture::RegisterTypes(TypeRegistry& r) {
    RegisterUiTypes(r);
    RegisterRenderTypes(r);
    kits::RegisterSkyTypes(r);
}

void WindowFixture::SetUp() {
    // A fatal assertion leaves only this function, so a derived SetUp must check HasFatalFailure
    // before it uses the window.
    ASSERT_NE(display_, nullptr) << displayError_;
    HeadlessFixture::SetUp();
    RenderSettings::ResetToDefaults();
    QualitySettings::SetQualityLevel(2);
    Application::targetFrameRate = 0; // tests run as fast as the software renderer goes
    Application::ClearQuit();
    Input::Reset();
    Input::Install();
    std::string error;
    ASSERT_TRUE(app::LoadGameControls(error)) << error;
    InstallUi();
    WindowOptions options;
    options.vsync = false;
    desktop = Desktop::Open(options, error);
    ASSERT_TRUE(desktop) << error;
}

void WindowFixture::TearDown() {
    desktop.reset();
    HeadlessFixture::TearDown();
    Input::Reset();
    RenderSettings::ResetToDefaults();
}

Image WindowFixture::Capture() {
    Image image;
    std::string error;
    // The function returns a value, which rules out a fatal assertion here; after a failure the
    // caller still gets an image and carries on.
    EXPECT_TRUE(Graphics::Capture(image, error)) << error;
    return image;
}

std::string WindowFixture::Keep(const Image& image, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(MOTO_BINARY_DIR) / "test-pictures";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    std::string error;
    EXPECT_TRUE(image.WritePng(path, error)) << error;
    return path;
}

float Distance(Color a, Color b) {
    // The largest difference in one channel, alpha ignored: (1, 0, 0) and (0.9, 0.3, 0) are 0.3
    // apart.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The upper bounds are exclusive: 630 to 650 by 350 to 370 covers 400 pixels.
PatchStats Patch(const Image& image, int x0, int y0, int x1, int y1) {
    double r = 0, g = 0, b = 0, l = 0, l2 = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = image.At(x, y);
            double luma = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            r += c.r;
            g += c.g;
            b += c.b;
            l += luma;
            l2 += luma * luma;
            ++n;
        }
    PatchStats s;
    if (n == 0) return s;
    s.mean = Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1);
    double mean = l / n;
    // Standard deviation from the running sums: half the pixels at 0.2 and half at 0.6 give 0.2 -
    // 0.16 = 0.04, so a spread of 0.2. On a flat patch rounding can take the difference just below
    // zero, hence the clamp before the root.
    s.lumaSpread = static_cast<float>(std::sqrt(std::max(0.0, l2 / n - mean * mean)));
    return s;
}

} // namespace rendertest
