// Scroll view dragging, coasting and springs.
#include "engine/ui/ScrollView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Turns drags into movement of the scroll view's transform, then carries that movement on after
// release. Press and Drag record the drag state and momentum, and LateUpdate advances one thing
// per frame: a spring if one runs, else the held drag's decay, else coasting. Position changes go
// through MoveRelative, which shifts the panel's clip in step, except in ResetPosition, which
// restores both saved values. RestrictOffset measures how far the contents stray from the clip,
// and RestrictWithinBounds turns that into a spring or a jump.
vec3 ToParent(const Transform* t, vec3 worldA, vec3 worldB) {
    const Transform* p = t->parent();
    return p ? p->InverseTransformPoint(worldA) - p->InverseTransformPoint(worldB) : worldA - worldB;
}
} // namespace

Panel* ScrollView::panel() const {
    return GetComponent<Panel>();
}
CenterOnChild* ScrollView::centerOnChild() const {
    return gameObject()->GetComponentInChildren<CenterOnChild>(false);
}

void ScrollView::Awake() {
    // Position and clip offset are saved as a pair, because ResetPosition must restore both for
    // the window to stay in place.
    startPosition_ = transform()->localPosition;
    if (Panel* p = panel()) startClipOffset_ = p->clipOffset;
}

vec3 ScrollView::Constrain(vec3 v) const {
    if (movement == ScrollMovement::Horizontal) v.y = 0;
    if (movement == ScrollMovement::Vertical) v.x = 0;
    v.z = 0;
    return v;
}

void ScrollView::MoveRelative(vec3 offset) {
    Transform* t = transform();
    t->localPosition += offset;
    if (Panel* p = panel()) {
        vec3 s = t->localScale;
        // The clip offset is in the panel's own space, so the parent-space offset is divided by
        // the scale. At scale 2, a move of 10 shifts the clip by -5, and 10 + 2 * -5 = 0 keeps the
        // window still. A zero scale counts as 1.
        p->clipOffset -= vec2(offset.x / (s.x != 0 ? s.x : 1), offset.y / (s.y != 0 ? s.y : 1));
    }
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        dragging_ = true;
        StopMovement();
        return;
    }
    // Ignores a release whose press never arrived.
    if (!dragging_) return;
    dragging_ = false;
    // An active CenterOnChild takes over the release, so the bounds check below is skipped.
    if (CenterOnChild* c = centerOnChild(); c && c->isActiveAndEnabled()) {
        c->Recenter();
        return;
    }
    if (dragEffect == DragEffect::None) currentMomentum = vec3(0);
    // LateUpdate returns early below this same speed and would never restrict the contents, so
    // contents released at rest are brought back here.
    if (glm::length(currentMomentum) < 1e-3f && restrictWithinPanel) RestrictWithinBounds(false);
}

void ScrollView::Drag(vec2 screenDelta) {
    UIRoot* root = UIRoot::Of(this);
    if (!root) return;
    vec2 now = UIEvents::lastTouchPosition;
    // The two screen points the delta joins are converted separately and subtracted in the
    // parent's space, which takes the parent's scale and rotation into account.
    vec3 offset =
        Constrain(ToParent(transform(), root->ScreenToWorld(now), root->ScreenToWorld(now - screenDelta)));
    MoveRelative(offset);
    if (dragEffect == DragEffect::None || UIEvents::directEvent()) return;
    // The release speed: the drag speed smoothed over the last few events, scaled by momentumAmount.
    float dt = std::max(Time::unscaledDeltaTime, 1e-3f);
    // A move of 10 in 0.02 s is 500 per second; at 35 percent it adds 175. The floor on dt keeps a
    // zero-length frame from dividing by zero.
    vec3 velocity = offset / dt * (momentumAmount * 0.01f);
    // Several events in one frame are parts of the same movement, so their speeds add up. In a new
    // frame the new speed weighs 67 percent: 100 followed by 400 gives 301.
    currentMomentum = lastDragFrame_ == Time::frameCount ? currentMomentum + velocity
                                                         : glm::mix(currentMomentum, velocity, 0.67f);
    lastDragFrame_ = Time::frameCount;
}

// Replaces any running spring, whose callback is then dropped uncalled. Momentum is kept, and
// LateUpdate resumes it after the spring unless the caller cleared it.
void ScrollView::SpringTo(vec3 target, float strength, std::function<void()> done) {
    springing_ = true;
    springTarget_ = target;
    springStrength_ = strength;
    springDone_ = std::move(done);
}

void ScrollView::StopMovement() {
    currentMomentum = vec3(0);
    springing_ = false;
    // An interrupted spring does not report arrival.
    springDone_ = nullptr;
}

WidgetRect ScrollView::ContentBounds() const {
    // Starts inside out, so the first corner replaces both limits.
    WidgetRect b{vec2(1e30f), vec2(-1e30f)};
    bool any = false;
    for (Widget* w : gameObject()->GetComponentsInChildren<Widget>()) {
        // The scroll view's own widget is the window, not content; counting it would distort the
        // bounds.
        if (w->gameObject() == gameObject()) continue;
        for (const vec3& c : w->worldCorners()) {
            vec2 p(transform()->InverseTransformPoint(c));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
            any = true;
        }
    }
    return any ? b : WidgetRect{};
}

vec3 ScrollView::RestrictOffset() const {
    Panel* p = panel();
    if (!p) return vec3(0);
    WidgetRect clip = p->clipRect(), b = ContentBounds();
    if (b.empty()) return vec3(0);
    vec2 delta(0);
    // Each axis is handled alone. Contents larger than the window can leave a gap at one edge at
    // most, so the last two cases never compete.
    for (int axis = 0; axis < 2; ++axis) {
        if (b.size()[axis] <= clip.size()[axis]) {
            // Smaller than the window: lined up with its left or top edge.
            delta[axis] = axis == 0 ? clip.min.x - b.min.x : clip.max.y - b.max.y;
        } else if (b.min[axis] > clip.min[axis]) {
            // With a clip from 0 to 100 and contents from 20 to 320, this gives -20.
            delta[axis] = clip.min[axis] - b.min[axis];
        } else if (b.max[axis] < clip.max[axis]) {
            delta[axis] = clip.max[axis] - b.max[axis];
        }
    }
    // From the panel's space to the parent's, the reverse of the division in MoveRelative. Axes
    // that may not scroll are zeroed.
    return Constrain(vec3(delta, 0) * transform()->localScale);
}

void ScrollView::RestrictWithinBounds(bool instant) {
    vec3 offset = RestrictOffset();
    if (glm::length(offset) < 1e-4f) return;
    if (instant) {
        MoveRelative(offset);
        return;
    }
    SpringTo(transform()->localPosition + offset, springStrength);
}

void ScrollView::ResetPosition() {
    StopMovement();
    transform()->localPosition = startPosition_;
    if (Panel* p = panel()) p->clipOffset = startClipOffset_;
}

void ScrollView::LateUpdate() {
    float dt = Time::unscaledDeltaTime;
    if (springing_) {
        vec3 pos = transform()->localPosition;
        // The gap shrinks by a factor that depends on elapsed time, so the pace does not depend on
        // the frame rate. At strength 8 and 0.05 s, exp(-0.4) leaves about 67 of a gap of 100.
        vec3 next = springTarget_ + (pos - springTarget_) * std::exp(-springStrength_ * dt);
        // The decay alone would only approach the target, so the last half unit is jumped.
        bool arrived = glm::length(next - springTarget_) < 0.5f;
        MoveRelative((arrived ? springTarget_ : next) - pos);
        if (arrived) {
            springing_ = false;
            // The state is cleared before the call because the callback may start a new spring,
            // which clearing afterwards would wipe out.
            auto done = std::move(springDone_);
            springDone_ = nullptr;
            if (done) done();
        }
        return;
    }
    if (dragging_) {
        // A finger held still lets the speed die away.
        if (lastDragFrame_ != Time::frameCount) currentMomentum *= std::exp(-momentumDamping * dt);
        return;
    }
    if (glm::length(currentMomentum) < 1e-3f) return;
    // Exact integral of the decaying speed over the frame.
    float decay = std::exp(-momentumDamping * dt);
    // At speed 400, damping 8 and 0.05 s this moves about 16.5, where constant speed would give
    // 20. momentumDamping divides here, so it must not be 0.
    MoveRelative(Constrain(currentMomentum * ((1 - decay) / momentumDamping)));
    currentMomentum *= decay;
    // Only MomentumAndSpring stops at the edge; plain Momentum coasts past it until it is slow,
    // and is then brought back below.
    bool outside = restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
                   glm::length(RestrictOffset()) > 1e-3f;
    if (glm::length(currentMomentum) < 1.0f || outside) {
        // Cleared before the spring starts, or the old momentum would resume once it arrives.
        currentMomentum = vec3(0);
        if (restrictWithinPanel) RestrictWithinBounds(false);
    }
}

void ScrollView::Describe(TypeInfo<ScrollView>& t) {
    t.Field("movement", &ScrollView::movement)
        .Field("dragEffect", &ScrollView::dragEffect)
        .Field("momentumAmount", &ScrollView::momentumAmount)
        .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .Field("springStrength", &ScrollView::springStrength)
        .Field("momentumDamping", &ScrollView::momentumDamping)
        .Field("currentMomentum", &ScrollView::currentMomentum)
        .Property("enabled", &ScrollView::enabled, &ScrollView::SetEnabled)
        .ReadOnly("isDragging", &ScrollView::isDragging)
        .Method("StopMovement", &ScrollView::StopMovement)
        .Method("ResetPosition", &ScrollView::ResetPosition)
        .Method("RestrictWithinBounds", &ScrollView::RestrictWithinBounds);
}

} // namespace engine
