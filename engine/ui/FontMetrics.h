// Glyph advances, kerning and line metrics of a TrueType font at a size, so labels measure themselves
// headless exactly as the renderer will draw them. A font size is the pixel height from the font's
// lowest descender to its highest ascender (the renderer scales glyphs with scale(size)).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Font;

class FontMetrics {
public:
    static constexpr const char* defaultFontPath = "Fonts/DejaVuSans";

    // The metrics of a font asset, or of the default font for null; kept for the run.
    static const FontMetrics& For(const Font* font);
    // The default font asset (null when the content has none; labels then use fixed metrics).
    static std::shared_ptr<Font> DefaultFont();

    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    bool hasFont() const { return info_ != nullptr; }
    // Font units to units at `size`.
    float scale(float size) const;
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t left, uint32_t right, float size) const;
    float Ascent(float size) const;  // above the baseline, positive
    float Descent(float size) const; // below the baseline, positive
    float LineHeight(float size) const;

private:
    struct Info;
    explicit FontMetrics(const Font* font);
    std::unique_ptr<Info> info_;
};

// The next code point of UTF-8 text at `i` (advanced past it); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

} // namespace engine
