// Breaking a label's text into lines at a width and fitting it to a box: what a label measures and
// what the renderer draws line by line.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class FontMetrics;

enum class TextAlignment { Left, Center, Right };
// ShrinkContent: smaller font until the text fits the box. ClampContent: wrap, drop lines that do
// not fit. ResizeFreely: no wrapping, the box takes the text's size. ResizeHeight: wrap at the width,
// the box takes the text's height.
enum class TextOverflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float fontSize = 0;   // after shrinking
    float lineHeight = 0; // baseline to baseline, spacing included
    vec2 size{0, 0};      // the printed block
    bool clipped = false; // lines were dropped
};

struct TextSettings {
    float fontSize = 20;
    float spacingX = 0; // extra units between characters
    float spacingY = 0; // extra units between lines
    int maxLines = 0;   // 0: no limit
    TextOverflow overflow = TextOverflow::ShrinkContent;
};

// Lays `text` out in a box (width and height in units; ignored where the overflow mode sizes the box).
TextLayout LayoutText(const FontMetrics& font, const std::string& text, const TextSettings& settings,
                      vec2 box);
// The width of one line of text.
float MeasureLine(const FontMetrics& font, const std::string& line, float fontSize, float spacingX);

} // namespace engine
