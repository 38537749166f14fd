// A widget of text. It measures itself from the font's metrics, so layout, anchors and overflow work
// the same headless as on screen.
#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <string>

namespace engine {

enum class LabelEffect { None, Shadow, Outline };

class Label : public Widget {
public:
    std::string text;
    float fontSize = 20;
    std::shared_ptr<Font> font; // null: the default font
    TextAlignment alignment = TextAlignment::Left;
    TextOverflow overflow = TextOverflow::ShrinkContent;
    LabelEffect effect = LabelEffect::None;
    Color effectColor = Color::black();
    vec2 effectDistance{1, 1};
    float spacingX = 0;
    float spacingY = 0;
    int maxLineCount = 0;

    void SetText(const std::string& t) { text = t; } // for bindings: a button writing a label

    // The lines as they will be drawn; recomputed when the text or the box changes.
    const TextLayout& layout() const;
    vec2 printedSize() const { return layout().size; }
    // Where line `index` starts, in the widget's own space: its left end on the baseline.
    vec2 LineOrigin(int index) const;

    void UpdateLayout() override;

    static void Describe(TypeInfo<Label>& t);

private:
    struct Key {
        std::string text;
        float fontSize, spacingX, spacingY, width, height;
        int maxLines;
        TextOverflow overflow;
        const Font* font;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    mutable Key key_{};
    mutable TextLayout layout_;
    mutable bool valid_ = false;
};

} // namespace engine
