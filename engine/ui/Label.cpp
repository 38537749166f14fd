// Label measuring and line placement.
#include "engine/ui/Label.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

// Caches the laid-out text under a key of the inputs that shape it, so repeated queries cost a
// comparison. layout() compares the current key with the stored one and lays out again on a
// difference; LineOrigin and UpdateLayout both read through it. In the resizing modes UpdateLayout
// writes the measured size back to the box, and the key holds 0 for those sides so that this write
// does not make the layout stale.
Label::Key Label::CurrentKey() const {
    // The box does not shape text that sizes the box itself.
    bool freeWidth = overflow == TextOverflow::ResizeFreely;
    bool freeHeight = freeWidth || overflow == TextOverflow::ResizeHeight;
    return {text,         fontSize, spacingX,  spacingY, freeWidth ? 0 : width, freeHeight ? 0 : height,
            maxLineCount, overflow, font.get()};
}

const TextLayout& Label::layout() const {
    Key k = CurrentKey();
    // valid_ forces the first layout whatever the empty key holds.
    if (!valid_ || !(k == key_)) {
        TextSettings s{fontSize, spacingX, spacingY, maxLineCount, overflow};
        layout_ = LayoutText(FontMetrics::For(font.get()), text, s, vec2(width, height));
        key_ = std::move(k);
        valid_ = true;
    }
    return layout_;
}

// For a box 100 high with its top at 50, a block 40 high and a vertical pivot offset of 0.5, the
// block's top is 50 - 60 * 0.5 = 20.
vec2 Label::LineOrigin(int index) const {
    const TextLayout& l = layout();
    WidgetRect r = localRect();
    const FontMetrics& m = FontMetrics::For(font.get());
    // The block sits at the top, middle or bottom of the box as the pivot does.
    float top = r.max.y - (r.size().y - l.size.y) * (1 - PivotOffset(pivot).y);
    // An index outside the lines counts as a line of zero width instead of reading past the array.
    float lineWidth = index >= 0 && index < static_cast<int>(l.lines.size()) ? l.lines[index].width : 0;
    float x = r.min.x;
    if (alignment == TextAlignment::Center)
        x = r.center().x - lineWidth * 0.5f;
    else if (alignment == TextAlignment::Right)
        x = r.max.x - lineWidth;
    // Uses the layout's font size, not the label's field, so baselines follow the size the text
    // was laid out at.
    return {x, top - m.Ascent(l.fontSize) - static_cast<float>(index) * l.lineHeight};
}

void Label::UpdateLayout() {
    Widget::UpdateLayout();
    if (overflow == TextOverflow::ResizeFreely) {
        // Taken as one copy, so both sides come from the same layout.
        vec2 size = printedSize();
        width = size.x;
        height = size.y;
    } else if (overflow == TextOverflow::ResizeHeight) {
        height = printedSize().y;
    }
}

void Label::Describe(TypeInfo<Label>& t) {
    t.Base<Widget>()
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Between(1, 1000) // the glyphs are baked at this size on screen
        .Field("font", &Label::font)
        .Field("alignment", &Label::alignment)
        .Field("overflow", &Label::overflow)
        .Field("effect", &Label::effect)
        .Field("effectColor", &Label::effectColor)
        .Field("effectDistance", &Label::effectDistance)
        .Field("spacingX", &Label::spacingX)
        .Field("spacingY", &Label::spacingY)
        .Field("maxLineCount", &Label::maxLineCount)
        .ReadOnly("printedSize", &Label::printedSize)
        .Method("SetText", &Label::SetText);
}

} // namespace engine
