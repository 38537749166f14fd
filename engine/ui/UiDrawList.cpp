// Collecting the visible widgets for the renderer.
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"

#include <algorithm>

namespace engine {
namespace {

// Turns the active widgets into a sorted list of draw items in screen pixels. A widget is matched
// to its kind, dropped if it has no root or is not visible, then given its colour, matrix and
// corners through that root. Clipping panels on it and above it narrow one clip rectangle, each
// panel's four corners being reduced here to their bounding box on screen. The items hold raw
// pointers, so the list is good only while those widgets live.
WidgetRect ScreenBounds(const UIRoot& root, const std::array<vec3, 4>& world) {
    WidgetRect r{vec2(1e30f), vec2(-1e30f)};
    for (const vec3& w : world) {
        vec2 p = root.WorldToScreen(w);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

} // namespace

std::vector<UiDrawItem> CollectUiDrawList() {
    std::vector<UiDrawItem> items;
    for (Widget* w : Widget::Active()) {
        UiDrawItem item;
        if (auto* s = dynamic_cast<Sprite*>(w)) {
            item.kind = UiDrawKind::Sprite;
            item.sprite = s;
        } else if (auto* l = dynamic_cast<Label*>(w)) {
            item.kind = UiDrawKind::Label;
            item.label = l;
        } else if (auto* t = dynamic_cast<UITexture*>(w)) {
            item.kind = UiDrawKind::Texture;
            item.texture = t;
        } else {
            continue; // panels and plain widgets are containers
        }
        UIRoot* root = w->root();
        if (!root || !w->isVisible()) continue;
        item.widget = w;
        item.alpha = w->finalAlpha();
        item.color = w->color;
        item.color.a *= item.alpha;
        item.rect = w->localRect();
        // Read from right to left: the widget's space to world, world to the root's own space,
        // then that space to pixels.
        item.localToScreen = root->localToScreenMatrix() *
                             glm::inverse(root->transform()->localToWorldMatrix()) *
                             w->transform()->localToWorldMatrix();
        auto corners = w->worldCorners();
        for (int i = 0; i < 4; ++i)
            item.screenCorners[i] = root->WorldToScreen(corners[i]);
        // Starts at the widget's own transform, so a clipping panel on the same object clips it
        // too.
        for (const Transform* t = w->transform(); t; t = t->parent()) {
            const Panel* p = t->gameObject()->GetComponent<Panel>();
            if (!p || !p->clipping) continue;
            WidgetRect c = p->clipRect();
            const Transform* pt = p->transform();
            WidgetRect s = ScreenBounds(*root, {pt->TransformPoint(vec3(c.min.x, c.min.y, 0)),
                                                pt->TransformPoint(vec3(c.min.x, c.max.y, 0)),
                                                pt->TransformPoint(vec3(c.max.x, c.max.y, 0)),
                                                pt->TransformPoint(vec3(c.max.x, c.min.y, 0))});
            // The first clipping panel sets the rectangle and later ones intersect it: x 100..500
            // with x 300..800 leaves 300..500. Panels that do not overlap leave max below min,
            // which WidgetRect::empty() reports.
            item.clipRect = item.clipped ? WidgetRect{glm::max(item.clipRect.min, s.min),
                                                      glm::min(item.clipRect.max, s.max)}
                                         : s;
            item.clipped = true;
        }
        item.order = DrawOrderOf(w->gameObject());
        items.push_back(std::move(item));
    }
    // Stable, so items that compare equal keep the order they had in Widget::Active().
    std::stable_sort(items.begin(), items.end(),
                     [](const UiDrawItem& a, const UiDrawItem& b) { return a.order < b.order; });
    return items;
}

} // namespace engine
