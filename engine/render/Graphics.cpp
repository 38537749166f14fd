// The current backend; screenshots draw the current state again so they never read a stale buffer.
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <filesystem>

namespace engine {

namespace {
// Keeps the one render backend in a function-local static and forwards drawing and reading back to
// it. The slot starts with a null backend, and SetBackend puts a fresh one in when handed a null
// pointer, so callers need no null check. Numbered saves run through Screenshot and Capture.
std::unique_ptr<RenderBackend>& Current() {
    static std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    return backend;
}
} // namespace

RenderBackend& Graphics::backend() {
    return *Current();
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

bool Graphics::hasWindow() {
    // Any backend not derived from the null one counts as a window.
    return dynamic_cast<NullRenderBackend*>(Current().get()) == nullptr;
}

void Graphics::RenderFrame() {
    Current()->RenderFrame();
}

bool Graphics::Capture(Image& out, std::string& error) {
    if (!hasWindow()) return Current()->Capture(out, error);
    Current()->RenderFrame();
    return Current()->Capture(out, error);
}

bool Graphics::Screenshot(const std::string& path, std::string& error) {
    Image image;
    return Capture(image, error) && image.WritePng(path, error);
}

int Graphics::NextScreenshotNumber(int after) {
    for (int n = after + 1;; ++n) {
        std::error_code ec;
        // The error_code overload does not throw; a failed check answers false, so that number
        // counts as free.
        if (!std::filesystem::exists("screenshot" + std::to_string(n) + ".png", ec)) return n;
    }
}

int Graphics::SaveNumberedScreenshot(int after) {
    static int savedFrame = -1, savedNumber = 0;
    if (savedFrame == Time::frameCount) return savedNumber;
    // Stamped before saving, so after a failure later calls in the same frame answer 0 instead of
    // trying again.
    savedFrame = Time::frameCount;
    const int n = NextScreenshotNumber(after);
    const std::string file = "screenshot" + std::to_string(n) + ".png";
    std::string why;
    if (Screenshot(file, why)) {
        Log::Info("saved {}", file);
        savedNumber = n;
    } else {
        Log::Warning("cannot save a screenshot: {}", why);
        savedNumber = 0;
    }
    return savedNumber;
}

} // namespace engine
