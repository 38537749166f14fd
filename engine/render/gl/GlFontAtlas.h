// Glyphs rasterised with stb_truetype at the exact pixel size they are drawn at, packed into one
// coverage texture on demand, so labels stay crisp at any window size.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Font;

struct GlGlyph {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // pixel box around the pen position, y down (stb's convention)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool empty = true;
};

class GlFontAtlas {
public:
    static constexpr int kSize = 1024;

    GlFontAtlas();
    ~GlFontAtlas();

    // The glyph of a code point at a pixel size; false when the font cannot be read.
    bool Glyph(const Font& font, uint32_t codepoint, int pixelSize, GlGlyph& out);
    GLuint texture() const { return texture_; }
    // A full atlas starts over; the interface pass then redraws what it needs this frame.
    bool filledUp() const { return filledUp_; }
    void StartFrame();

private:
    struct FontInfo;
    FontInfo* InfoFor(const Font& font);
    bool Place(int w, int h, int& x, int& y);
    void Clear();

    GLuint texture_ = 0;
    std::map<const Font*, std::unique_ptr<FontInfo>> fonts_;
    std::map<std::tuple<const Font*, uint32_t, int>, GlGlyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool filledUp_ = false;
    std::vector<unsigned char> scratch_;
};

} // namespace engine
