// Shelf packing: glyphs go left to right in rows as tall as the tallest glyph of the row, one pixel
// apart so filtering never reads a neighbour.
#include "engine/render/gl/GlFontAtlas.h"

#include "engine/content/Asset.h"
#include "engine/core/Log.h"

#include <stb_truetype.h>

namespace engine {

// Rasterises glyphs on first use and keeps them in one texture. Glyph looks up the parsed font
// through InfoFor, then the cached glyph; on a miss it draws into scratch_, gets a spot from
// Place, uploads and caches the result. When no room is left it sets filledUp_ and fails, and the
// next StartFrame empties the atlas, so coordinates handed out earlier stay valid within a frame.
// Fonts and glyphs are keyed by the font's address, with its life record guarding against reuse of
// that address.
struct GlFontAtlas::FontInfo {
    stbtt_fontinfo info{};
    bool ok = false;
    std::weak_ptr<ObjectLife> life;
};

GlFontAtlas::GlFontAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Starting from zero makes the gaps between glyphs read as no coverage when linear filtering
    // touches them.
    std::vector<unsigned char> zero(static_cast<size_t>(kSize) * kSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlFontAtlas::~GlFontAtlas() {
    glDeleteTextures(1, &texture_);
}

void GlFontAtlas::Clear() {
    glyphs_.clear();
    // Starting at 1 keeps an empty pixel along the left and top borders as well.
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    std::vector<unsigned char> zero(static_cast<size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, zero.data());
}

void GlFontAtlas::StartFrame() {
    if (filledUp_) Clear();
    filledUp_ = false;
}

GlFontAtlas::FontInfo* GlFontAtlas::InfoFor(const Font& font) {
    auto& slot = fonts_[&font];
    auto life = slot ? slot->life.lock() : nullptr;
    // A font that failed to parse keeps its slot too, so it is neither parsed again nor warned
    // about on every label.
    if (slot && life && life->object == &font) return slot->ok ? slot.get() : nullptr;
    slot = std::make_unique<FontInfo>();
    slot->life = font.Life();
    const unsigned char* data = font.data.data();
    int offset = font.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    // stb_truetype keeps a pointer into these bytes rather than a copy, so the font's data must
    // stay in place for as long as this entry is used.
    slot->ok = offset >= 0 && stbtt_InitFont(&slot->info, data, offset);
    if (!slot->ok) Log::Warning("{}: not a TrueType font; its labels are not drawn", font.filePath);
    // Glyphs of a font that went away at this address are stale.
    std::erase_if(glyphs_, [&](const auto& g) { return std::get<0>(g.first) == &font; });
    return slot->ok ? slot.get() : nullptr;
}

bool GlFontAtlas::Place(int w, int h, int& x, int& y) {
    // A row that cannot take the glyph is closed for good. With shelfX_ at 1020 a glyph 10 wide
    // does not fit, so a row starting at 1 with height 20 is followed by one at 22.
    if (shelfX_ + w + 1 > kSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // The second test catches a glyph too wide even for an empty row.
    if (shelfY_ + h + 1 > kSize || w + 2 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// Also returns false when the atlas is full, in which case filledUp() becomes true.
bool GlFontAtlas::Glyph(const Font& font, uint32_t cp, int pixelSize, GlGlyph& out) {
    FontInfo* f = InfoFor(font);
    if (!f) return false;
    auto key = std::make_tuple(&font, cp, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        out = it->second;
        return true;
    }
    // Size as FontMetrics defines it: the pixel height from the lowest descender to the highest ascender.
    float scale = stbtt_ScaleForPixelHeight(&f->info, static_cast<float>(pixelSize));
    // A code point the font lacks gives index 0, the font's own missing-character glyph, so it is
    // drawn and cached like any other.
    int glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    GlGlyph g;
    stbtt_GetGlyphBitmapBox(&f->info, glyph, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
    int w = g.x1 - g.x0, h = g.y1 - g.y0;
    // A glyph without pixels, such as a space, takes no room but is still cached, with empty left
    // true.
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Place(w, h, x, y)) {
            // Nothing is cached here, so the same glyph is tried afresh once the atlas has been
            // cleared.
            filledUp_ = true;
            return false;
        }
        scratch_.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmap(&f->info, scratch_.data(), w, h, w, scale, scale, glyph);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The bitmap's rows are packed without padding. With the default alignment of 4, a glyph 7
        // wide would be read as 8 bytes per row and come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, scratch_.data());
        // Rows are stored top-down, so v grows downwards in the glyph.
        g.u0 = static_cast<float>(x) / kSize;
        g.v0 = static_cast<float>(y) / kSize;
        g.u1 = static_cast<float>(x + w) / kSize;
        g.v1 = static_cast<float>(y + h) / kSize;
        g.empty = false;
    }
    glyphs_[key] = g;
    out = g;
    return true;
}

} // namespace engine
