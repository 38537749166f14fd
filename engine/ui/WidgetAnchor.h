// One edge of a widget tied to an edge of its parent widget or of the screen.
#pragma once

namespace engine {

template <class T> class TypeInfo;

enum class AnchorTarget { None, Parent, Screen };

// The edge sits at `relative` (0 = the target's left or bottom edge, 1 = its right or top edge) of the
// target plus `absolute` interface units. Parent means the nearest widget above, or the screen when
// there is none.
struct WidgetAnchor {
    AnchorTarget target = AnchorTarget::None;
    float relative = 0;
    float absolute = 0;

    bool isSet() const { return target != AnchorTarget::None; }
    static void Describe(TypeInfo<WidgetAnchor>& t);
};

} // namespace engine
