// Reading pixels of a captured frame and writing it as a PNG file.
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <vector>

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
    // A picture of the window is opaque, so it is written without alpha (a quarter smaller), top row
    // first as image files are.
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
        uint8_t* dst = &rgb[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            dst[x * 3] = src[x * 4];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    stbi_write_png_compression_level = 9;
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace engine
