// The base of everything drawn or touched in the interface: a rectangle around the transform
// position with its alpha, colour, depth, pivot and anchors.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/WidgetAnchor.h"
#include "engine/ui/WidgetRect.h"

#include <array>
#include <vector>

namespace engine {

template <class T> class TypeInfo;
class Panel;
class UIRoot;

class Widget : public Behaviour {
public:
    ~Widget() override;

    float alpha = 1;              // own opacity; children are multiplied by it
    Color color = Color::white(); // tint; its alpha multiplies the drawn opacity too
    float width = 100;
    float height = 100;
    int depth = 0; // draw order among widgets of the same panel; higher is on top
    Pivot pivot = Pivot::Center;
    WidgetAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    // Own alpha times the alpha of every widget and panel above: what is drawn and hit-tested.
    float finalAlpha() const;
    // The rectangle in the widget's own space.
    WidgetRect localRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<vec3, 4> worldCorners() const;
    vec3 worldCenter() const;
    // The nearest panel at or above this object, or null.
    Panel* panel() const;
    UIRoot* root() const;
    bool hasAnchors() const;
    // Visible: active, enabled and not fully transparent.
    bool isVisible() const;

    // The layout pass: anchors, then what a widget measures (labels). Parents run before children.
    virtual void UpdateLayout();
    void ApplyAnchors();

    // Widgets that are active and enabled (in no meaningful order; passes sort what they need).
    static const std::vector<Widget*>& Active();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeInfo<Widget>& t);

private:
    void Unlist();
    int listIndex_ = -1;
};

} // namespace engine
