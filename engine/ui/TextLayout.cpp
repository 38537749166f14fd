// Greedy word wrapping with character breaks for words longer than a line, and font shrinking.
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Wraps one paragraph (no newlines) at maxWidth (<= 0: no wrapping).
void WrapParagraph(const FontMetrics& font, const std::string& text, float size, float spacingX,
                   float maxWidth, std::vector<TextLine>& out) {
    TextLine line;
    size_t breakAt = std::string::npos; // byte offset in line.text of the last space
    float widthAtBreak = 0;
    uint32_t previous = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t at = i;
        uint32_t cp = NextCodepoint(text, i);
        float advance = font.Advance(cp, size) + (previous ? font.Kerning(previous, cp, size) + spacingX : 0);
        if (maxWidth > 0 && !line.text.empty() && line.width + advance > maxWidth && cp != ' ') {
            if (breakAt != std::string::npos) {
                // Break at the last space: the rest of the word moves down.
                std::string rest = line.text.substr(breakAt + 1);
                line.text.resize(breakAt);
                line.width = widthAtBreak;
                out.push_back(line);
                line = TextLine{rest, MeasureLine(font, rest, size, spacingX)};
            } else {
                out.push_back(line);
                line = TextLine{};
            }
            breakAt = std::string::npos;
            previous = 0;
            // The last code point of the carried text, for kerning with this one.
            for (size_t j = 0; j < line.text.size();)
                previous = NextCodepoint(line.text, j);
            advance = font.Advance(cp, size) + (previous ? font.Kerning(previous, cp, size) + spacingX : 0);
        }
        if (cp == ' ') {
            breakAt = line.text.size();
            widthAtBreak = line.width;
        }
        line.text.append(text, at, i - at);
        line.width += advance;
        previous = cp;
    }
    out.push_back(line);
}

TextLayout Lay(const FontMetrics& font, const std::string& text, const TextSettings& s, float size,
               float maxWidth) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = font.LineHeight(size) + s.spacingY;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        WrapParagraph(font, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                      size, s.spacingX, maxWidth, layout.lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (s.maxLines > 0 && static_cast<int>(layout.lines.size()) > s.maxLines) {
        layout.lines.resize(s.maxLines);
        layout.clipped = true;
    }
    return layout;
}

// The block is as high as its lines, without spacing after the last one.
void Measure(TextLayout& l, float spacingY) {
    float w = 0;
    for (auto& line : l.lines)
        w = std::max(w, line.width);
    float h = l.lines.empty() ? 0 : l.lineHeight * static_cast<float>(l.lines.size()) - spacingY;
    l.size = {w, h};
}

} // namespace

float MeasureLine(const FontMetrics& font, const std::string& line, float size, float spacingX) {
    float w = 0;
    uint32_t previous = 0;
    size_t i = 0;
    while (i < line.size()) {
        uint32_t cp = NextCodepoint(line, i);
        w += font.Advance(cp, size) + (previous ? font.Kerning(previous, cp, size) + spacingX : 0);
        previous = cp;
    }
    return w;
}

TextLayout LayoutText(const FontMetrics& font, const std::string& text, const TextSettings& s, vec2 box) {
    TextLayout layout;
    switch (s.overflow) {
    case TextOverflow::ResizeFreely:
        layout = Lay(font, text, s, s.fontSize, 0);
        break;
    case TextOverflow::ResizeHeight:
        layout = Lay(font, text, s, s.fontSize, box.x);
        break;
    case TextOverflow::ClampContent: {
        layout = Lay(font, text, s, s.fontSize, box.x);
        // At least the first line shows, even in a box of no height (anchors may cross).
        float rows = layout.lineHeight > 0 ? std::floor(box.y / layout.lineHeight + 1e-4f) : 0;
        size_t fit = 1;
        if (rows > 1)
            fit = rows < static_cast<float>(layout.lines.size()) ? static_cast<size_t>(rows)
                                                                 : layout.lines.size();
        if (layout.lines.size() > fit) {
            layout.lines.resize(fit);
            layout.clipped = true;
        }
        break;
    }
    case TextOverflow::ShrinkContent:
        // Whole sizes downwards until every line fits the width and the block fits the height.
        for (float size = std::max(1.0f, std::floor(s.fontSize)); size >= 1; size -= 1) {
            layout = Lay(font, text, s, size == std::floor(s.fontSize) ? s.fontSize : size, box.x);
            Measure(layout, s.spacingY);
            bool fits = layout.size.y <= box.y + 1e-3f && !layout.clipped;
            for (auto& line : layout.lines)
                fits = fits && line.width <= box.x + 1e-3f;
            if (fits) break;
        }
        break;
    }
    Measure(layout, s.spacingY);
    return layout;
}

} // namespace engine
