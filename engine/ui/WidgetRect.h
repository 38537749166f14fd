// An axis-aligned rectangle in a widget's own space (interface units) or in screen pixels, and the
// pivot that places a widget's rectangle around its transform position.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct WidgetRect {
    vec2 min{0, 0};
    vec2 max{0, 0};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    friend bool operator==(const WidgetRect&, const WidgetRect&) = default;
};

// Where the transform position sits on the rectangle; y grows upwards, so Bottom* is y = 0.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size: (0, 0) bottom-left, (1, 1) top-right.
vec2 PivotOffset(Pivot pivot);

} // namespace engine
