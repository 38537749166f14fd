// The triangles of a sprite: its procedural shape in its rectangle, cut to its fill. The renderer draws
// these (in the widget's own space, with uvs over the rectangle for textured sprites); headless code
// and tests read what would be drawn from them.
#pragma once

#include "engine/ui/WidgetRect.h"

#include <vector>

namespace engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Ring, Triangle, Arrow };
// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from 12 o'clock;
// invertFill starts from the other side (right, top, counter-clockwise).
enum class FillType { None, Horizontal, Vertical, Radial360 };

struct SpriteGeometry {
    SpriteShape shape = SpriteShape::Rectangle;
    WidgetRect rect;
    float cornerRadius = 0; // rounded rectangle
    float thickness = 0;    // ring: from the outer edge inwards
    FillType fillType = FillType::None;
    float fillAmount = 1;
    bool invertFill = false;
    int segments = 64; // around a full circle
};

struct SpriteMesh {
    std::vector<vec2> positions; // triangle list
    std::vector<vec2> uvs;       // 0..1 across the rectangle
    float Area() const;
    bool empty() const { return positions.empty(); }
};

// The visible arc of a radial fill, in degrees clockwise from 12 o'clock: [start, end].
struct RadialArc {
    float start = 0;
    float end = 0;
    float sweep() const { return end - start; }
};
RadialArc VisibleArc(float fillAmount, bool invertFill);

SpriteMesh BuildSpriteMesh(const SpriteGeometry& g);

} // namespace engine
