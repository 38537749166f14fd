// A panel groups widgets: its alpha multiplies everything under it, its depth orders its widgets as a
// group, and with clipping on its rectangle cuts off what lies outside (scroll views).
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    bool clipping = false;
    vec2 clipOffset{0, 0}; // moves the clip rectangle in the panel's space; scroll views shift it

    // The clip rectangle in the panel's own space.
    WidgetRect clipRect() const;
    // Whether a world point lies inside the clip rectangle (always true without clipping).
    bool IsInside(vec3 world) const;
    // The clip rectangle's centre in world space.
    vec3 clipCenterWorld() const;

    static void Describe(TypeInfo<Panel>& t);
};

} // namespace engine
