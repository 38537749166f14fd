// Widget rectangles, alpha along the tree, anchors and the list of active widgets.
#include "engine/ui/Widget.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ActiveList.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace engine {
namespace {

// Works out a widget's rectangle, effective alpha and place from the transform tree on demand,
// without caching them. Pivot and size give localRect(), the transform carries it to world
// corners, and RectIn() brings such corners into another transform's space. ApplyAnchors() uses
// this to see its target in the parent's space, then writes size and localPosition, so parents
// must be laid out before children. Enabling and disabling keep the shared active list current,
// with listIndex_ as the widget's place in it.
Widget* WidgetOn(const GameObject* g) {
    return g->GetComponent<Widget>();
}

// A rectangle of `target` (world corners) seen from `space` (null: world).
WidgetRect RectIn(const Transform* space, const std::array<vec3, 4>& world) {
    // Starts inside out so that the first corner sets both ends. The result is a bounding box, so
    // a target rotated against `space` can come out larger than it is.
    WidgetRect r{vec2(1e30f), vec2(-1e30f)};
    for (const vec3& w : world) {
        vec2 p = space ? vec2(space->InverseTransformPoint(w)) : vec2(w);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}
} // namespace

void WidgetAnchor::Describe(TypeInfo<WidgetAnchor>& t) {
    t.Field("target", &WidgetAnchor::target)
        .Field("relative", &WidgetAnchor::relative)
        .Field("absolute", &WidgetAnchor::absolute);
}

// A widget that dies while still listed would leave a dangling pointer in Active(). After an
// OnDisable() this is a second removal, which the list has to accept.
Widget::~Widget() {
    Unlist();
}

const std::vector<Widget*>& Widget::Active() {
    return ActiveList<Widget>::Items();
}

void Widget::OnEnable() {
    ActiveList<Widget>::Add(this, listIndex_);
}

void Widget::OnDisable() {
    Unlist();
}

void Widget::Unlist() {
    // The callback gives the list access to the stored index of other widgets, not just of this
    // one.
    ActiveList<Widget>::Remove(listIndex_, [](Widget* w) -> int& { return w->listIndex_; });
}

// Own alpha 0.5 under widgets of 0.5 and 0.8 gives 0.2. Objects without a widget are passed over,
// and the colour's alpha is not included.
float Widget::finalAlpha() const {
    float a = alpha;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Widget* w = WidgetOn(t->gameObject())) a *= w->alpha;
    return a;
}

WidgetRect Widget::localRect() const {
    vec2 size(width, height);
    // TopLeft is (0, 1), so a 100 x 40 widget spans x 0..100 and y -40..0, to the right of and
    // below its transform.
    vec2 min = -PivotOffset(pivot) * size;
    return {min, min + size};
}

std::array<vec3, 4> Widget::worldCorners() const {
    WidgetRect r = localRect();
    const Transform* t = transform();
    return {t->TransformPoint(vec3(r.min.x, r.min.y, 0)), t->TransformPoint(vec3(r.min.x, r.max.y, 0)),
            t->TransformPoint(vec3(r.max.x, r.max.y, 0)), t->TransformPoint(vec3(r.max.x, r.min.y, 0))};
}

vec3 Widget::worldCenter() const {
    return transform()->TransformPoint(vec3(localRect().center(), 0));
}

Panel* Widget::panel() const {
    return GetComponentInParent<Panel>();
}

UIRoot* Widget::root() const {
    return UIRoot::Of(this);
}

bool Widget::hasAnchors() const {
    return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

bool Widget::isVisible() const {
    // The small threshold counts nearly transparent widgets as hidden. A widget whose color.a is 0
    // still passes, since only the alpha fields are multiplied.
    return isActiveAndEnabled() && finalAlpha() > 0.001f;
}

void Widget::UpdateLayout() {
    if (hasAnchors()) ApplyAnchors();
}

// Edges are computed in the parent's space because localPosition is in that space too. An axis
// with neither anchor set is left alone.
void Widget::ApplyAnchors() {
    Transform* self = transform();
    Transform* parent = self->parent();
    auto targetRect = [&](const WidgetAnchor& a) -> WidgetRect {
        if (a.target == AnchorTarget::Parent)
            for (Transform* t = parent; t; t = t->parent())
                if (Widget* w = WidgetOn(t->gameObject())) return RectIn(parent, w->worldCorners());
        UIRoot* r = root();
        // Without a root the target is an empty rectangle at the parent's origin, so the edge
        // comes out as just `absolute`.
        if (!r) return {};
        WidgetRect s = r->screenRect();
        const Transform* rt = r->transform();
        return RectIn(parent, {rt->TransformPoint(vec3(s.min.x, s.min.y, 0)),
                               rt->TransformPoint(vec3(s.min.x, s.max.y, 0)),
                               rt->TransformPoint(vec3(s.max.x, s.max.y, 0)),
                               rt->TransformPoint(vec3(s.max.x, s.min.y, 0))});
    };
    auto edge = [&](const WidgetAnchor& a, int axis) {
        WidgetRect r = targetRect(a);
        return r.min[axis] + a.relative * (r.max[axis] - r.min[axis]) + a.absolute;
    };
    // One axis: both edges set the size and position, one edge moves the widget and keeps its size.
    auto axis = [&](const WidgetAnchor& lo, const WidgetAnchor& hi, int i, float& size) {
        // A zero scale counts as 1, which keeps the division below finite.
        float scale = self->localScale[i] != 0 ? self->localScale[i] : 1;
        float p = PivotOffset(pivot)[i];
        if (lo.isSet() && hi.isSet()) {
            float a = edge(lo, i), b = edge(hi, i);
            // The size is in the widget's own units, so the distance is divided by the scale:
            // edges 20 and 220 at scale 2 give 100. Crossed edges give 0 rather than a negative
            // size.
            size = std::max(0.0f, (b - a) / scale);
            // Continuing that example with a centre pivot: 20 + 0.5 * 100 * 2 = 120, midway
            // between the edges.
            self->localPosition[i] = a + p * size * scale;
        } else if (lo.isSet()) {
            self->localPosition[i] = edge(lo, i) + p * size * scale;
        } else if (hi.isSet()) {
            // The pivot lies (1 - p) of the scaled size before this edge: edge 300, size 100,
            // scale 1 and p 0 give 200.
            self->localPosition[i] = edge(hi, i) - (1 - p) * size * scale;
        }
    };
    axis(leftAnchor, rightAnchor, 0, width);
    axis(bottomAnchor, topAnchor, 1, height);
}

void Widget::Describe(TypeInfo<Widget>& t) {
    t.Field("alpha", &Widget::alpha)
        .Field("color", &Widget::color)
        .Field("width", &Widget::width)
        .Field("height", &Widget::height)
        .Field("depth", &Widget::depth)
        .Field("pivot", &Widget::pivot)
        .Field("leftAnchor", &Widget::leftAnchor)
        .Field("rightAnchor", &Widget::rightAnchor)
        .Field("bottomAnchor", &Widget::bottomAnchor)
        .Field("topAnchor", &Widget::topAnchor)
        .Property("enabled", &Widget::enabled, &Widget::SetEnabled)
        .ReadOnly("finalAlpha", &Widget::finalAlpha);
}

} // namespace engine
