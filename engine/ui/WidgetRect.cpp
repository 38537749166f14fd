// Pivot fractions.
#include "engine/ui/WidgetRect.h"

namespace engine {

// Maps a pivot to its fraction of the width and height, with y counted from the bottom; a value
// outside the enum falls through to the centre.
vec2 PivotOffset(Pivot pivot) {
    switch (pivot) {
    case Pivot::TopLeft:
        return {0, 1};
    case Pivot::Top:
        return {0.5f, 1};
    case Pivot::TopRight:
        return {1, 1};
    case Pivot::Left:
        return {0, 0.5f};
    case Pivot::Center:
        return {0.5f, 0.5f};
    case Pivot::Right:
        return {1, 0.5f};
    case Pivot::BottomLeft:
        return {0, 0};
    case Pivot::Bottom:
        return {0.5f, 0};
    case Pivot::BottomRight:
        return {1, 0};
    }
    return {0.5f, 0.5f};
}

} // namespace engine
