// Reading pixels of a captured frame and writing it as a PNG file.
#include "engine/render/RenderBackend.h"

#include <algorithm>

// Debian's libstb carries the compiled implementation.
#include <stb_image_write.h>

namespace engine {

Color Image::At(int x, int y) const {
    if (empty()) return Color::clear();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::WritePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "the image is empty";
        return false;
    }
    // The last row in memory is the top of the picture; a negative stride writes it first.
    const uint8_t* top = &rgba[static_cast<size_t>(height - 1) * width * 4];
    if (!stbi_write_png(path.c_str(), width, height, 4, top, -width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace engine
