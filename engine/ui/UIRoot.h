// The root of an interface tree: a fixed 720-unit-high virtual screen scaled to the window by height,
// and the conversions between screen pixels and the interface's world coordinates.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/WidgetRect.h"

namespace engine {

template <class T> class TypeInfo;

// Screen pixels have their origin at the bottom-left corner of the window and y growing upwards, like
// the interface's own units. Widgets under the root are placed in interface units; the root's own
// transform is scaled so that the screen spans world y -1 to 1 whatever the window size.
class UIRoot : public Behaviour {
public:
    static constexpr float referenceWidth = 1280;
    static constexpr float referenceHeight = 720;

    int manualHeight = static_cast<int>(referenceHeight); // interface units from the bottom to the top

    // The window size in pixels; the window sets it on every resize, headless runs keep 1280 x 720.
    static void SetScreenSize(vec2 pixels);
    static vec2 screenSize();

    UIRoot();
    ~UIRoot() override;

    // The first active root of the scene, or null. Looked up among the live roots, not over the scene's
    // objects: markers held over world places ask for it every frame, each.
    static UIRoot* Main();
    // The root above a component's object, or null when it is not under one.
    static UIRoot* Of(const Component* c);

    // Interface units per screen pixel.
    float unitsPerPixel() const;
    // The visible screen in the root's own space (interface units, centred on the root).
    WidgetRect screenRect() const;

    vec2 ScreenToLocal(vec2 pixels) const;
    vec2 LocalToScreen(vec2 units) const;
    vec3 ScreenToWorld(vec2 pixels) const;
    vec2 WorldToScreen(vec3 world) const;
    // Maps the root's local space to screen pixels (the renderer's interface projection).
    glm::mat4 localToScreenMatrix() const;

    // Keeps the root's transform at the scale that maps manualHeight units onto world height 2.
    void ApplyScale();

    void Awake() override { ApplyScale(); }
    void LateUpdate() override { ApplyScale(); }

    static void Describe(TypeInfo<UIRoot>& t);
};

} // namespace engine
