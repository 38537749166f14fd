// The part of a widget that takes touches, like a box collider of the interface: events reach an
// object only through an enabled click area, and disabling it lets touches through to what is below.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/WidgetRect.h"

#include <vector>

namespace engine {

template <class T> class TypeInfo;
class Widget;

class ClickArea : public Behaviour {
public:
    ~ClickArea() override;

    vec2 size{0, 0};   // zero: the rectangle of the widget on the same object
    vec2 center{0, 0}; // offset of an explicit size from the transform position

    Widget* widget() const;
    WidgetRect localRect() const;
    // Whether a touch at this world point lands here: inside the area, inside every clipping panel
    // above, on a visible widget, and not on a disabled button.
    bool Accepts(vec3 world) const;

    // Click areas that are active and enabled (in no meaningful order).
    static const std::vector<ClickArea*>& Active();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeInfo<ClickArea>& t);

private:
    void Unlist();
    int listIndex_ = -1;
};

} // namespace engine
