// Screen size and coordinate conversions of the interface root.
#include "engine/ui/UIRoot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Holds the screen size shared by the roots, keeps a list of existing roots, and converts points
// between screen pixels, a root's own units and world space. A root's units have their origin at
// the screen centre, and manualHeight of them span the screen's height, so the conversions rest on
// unitsPerPixel; the world ones add the root's transform.
vec2 g_screen{UIRoot::referenceWidth, UIRoot::referenceHeight};

std::vector<UIRoot*>& LiveRoots() {
    static std::vector<UIRoot*> roots;
    return roots;
}
} // namespace

UIRoot::UIRoot() {
    LiveRoots().push_back(this);
}
UIRoot::~UIRoot() {
    std::erase(LiveRoots(), this);
}

void UIRoot::SetScreenSize(vec2 pixels) {
    // At least one pixel each way, because unitsPerPixel divides by the height.
    g_screen = glm::max(pixels, vec2(1, 1));
}
vec2 UIRoot::screenSize() {
    return g_screen;
}

UIRoot* UIRoot::Main() {
    UIRoot* found = nullptr;
    for (UIRoot* r : LiveRoots()) {
        if (!r->IsAlive() || !r->gameObject() || !r->gameObject()->activeInHierarchy()) continue;
        if (found)
            return Scene::Current().FindObjectOfType<UIRoot>(); // several shown: the first in tree order
        found = r;
    }
    return found;
}

UIRoot* UIRoot::Of(const Component* c) {
    return c && c->gameObject() ? c->GetComponentInParent<UIRoot>() : nullptr;
}

float UIRoot::unitsPerPixel() const {
    return static_cast<float>(std::max(1, manualHeight)) / g_screen.y;
}

WidgetRect UIRoot::screenRect() const {
    vec2 half = g_screen * unitsPerPixel() * 0.5f;
    return {-half, half};
}

vec2 UIRoot::ScreenToLocal(vec2 pixels) const {
    // On a 1000 by 1440 screen with manualHeight 720 a pixel is 0.5 units, so pixel (700, 720)
    // becomes (100, 0).
    return (pixels - g_screen * 0.5f) * unitsPerPixel();
}
vec2 UIRoot::LocalToScreen(vec2 units) const {
    return units / unitsPerPixel() + g_screen * 0.5f;
}

vec3 UIRoot::ScreenToWorld(vec2 pixels) const {
    vec2 local = ScreenToLocal(pixels);
    return transform()->TransformPoint(vec3(local, 0));
}

vec2 UIRoot::WorldToScreen(vec3 world) const {
    vec3 local = transform()->InverseTransformPoint(world);
    return LocalToScreen(vec2(local));
}

// The same mapping as LocalToScreen in matrix form; the two must change together.
glm::mat4 UIRoot::localToScreenMatrix() const {
    float s = 1 / unitsPerPixel();
    glm::mat4 m(1);
    m[0][0] = s;
    m[1][1] = s;
    m[3][0] = g_screen.x * 0.5f;
    m[3][1] = g_screen.y * 0.5f;
    return m;
}

void UIRoot::ApplyScale() {
    // Makes manualHeight units span two units of the parent, whatever its value.
    float s = 2.0f / static_cast<float>(std::max(1, manualHeight));
    transform()->localScale = vec3(s, s, s);
}

void UIRoot::Describe(TypeInfo<UIRoot>& t) {
    t.Field("manualHeight", &UIRoot::manualHeight).AtLeast(1);
}

} // namespace engine
