// The current backend; screenshots draw the current state again so they never read a stale buffer.
#include "engine/render/Graphics.h"

namespace engine {

namespace {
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

} // namespace engine
