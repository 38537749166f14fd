// Panel clipping.
#include "engine/ui/Panel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

// Derives the clip window by shifting the panel's local rectangle by clipOffset. The point test
// and the world centre both go through it, so they follow a scrolled clip.
WidgetRect Panel::clipRect() const {
    WidgetRect r = localRect();
    return {r.min + clipOffset, r.max + clipOffset};
}

bool Panel::IsInside(vec3 world) const {
    if (!clipping) return true;
    // The point's local z is dropped: depth does not affect clipping.
    return clipRect().Contains(vec2(transform()->InverseTransformPoint(world)));
}

vec3 Panel::clipCenterWorld() const {
    return transform()->TransformPoint(vec3(clipRect().center(), 0));
}

void Panel::Describe(TypeInfo<Panel>& t) {
    t.Base<Widget>().Field("clipping", &Panel::clipping).Field("clipOffset", &Panel::clipOffset);
}

} // namespace engine
