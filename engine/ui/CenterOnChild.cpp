// Choosing and centring a child.
#include "engine/ui/CenterOnChild.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// Picks the child nearest the point that will coast into the middle of the clip area, then springs
// the scroll view's own transform until that child is centred. Recenter makes the choice and hands
// it to CenterOn, which can also be called directly with a child. Both do nothing without a scroll
// view above that has a panel.
ScrollView* CenterOnChild::scrollView() const {
    return GetComponentInParent<ScrollView>();
}

void CenterOnChild::Recenter() {
    ScrollView* sv = scrollView();
    Panel* p = sv ? sv->panel() : nullptr;
    if (!p) return;
    // Where the coasting would carry the contents, in world space: the child nearest the centre then.
    vec3 coast = sv->currentMomentum / sv->momentumDamping;
    if (const Transform* parent = sv->transform()->parent()) coast = parent->TransformVector(coast);
    // Contents moving by coast bring to the centre what now lies at centre minus coast: with the
    // centre at x = 0 and a coast of +100, the child at x = -100 is chosen.
    vec3 pick = p->clipCenterWorld() - coast;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        vec3 d = c->position() - pick;
        d.z = 0;
        float distance = glm::length(d);
        // Strictly nearer, so of two children at equal distance the earlier one wins.
        if (!best || distance < bestDistance) {
            best = c->gameObject();
            bestDistance = distance;
        }
    }
    if (best) CenterOn(best);
}

void CenterOnChild::CenterOn(GameObject* child) {
    ScrollView* sv = scrollView();
    Panel* p = sv ? sv->panel() : nullptr;
    if (!p || !child) return;
    Transform* t = sv->transform();
    vec3 worldOffset = p->clipCenterWorld() - child->transform()->position();
    vec3 here = t->position();
    // The difference of two converted points cancels the parent's position and leaves only its
    // rotation and scale: under a parent scaled by 2, a world offset of 100 becomes 50 local
    // units.
    vec3 offset = t->parent() ? t->parent()->InverseTransformPoint(here + worldOffset) -
                                    t->parent()->InverseTransformPoint(here)
                              : worldOffset;
    // A view that scrolls along one axis must not be shifted across it, even if the child sits off
    // centre there.
    if (sv->movement == ScrollMovement::Horizontal) offset.y = 0;
    if (sv->movement == ScrollMovement::Vertical) offset.x = 0;
    offset.z = 0;
    centeredObject = child;
    sv->StopMovement();
    // The callback holds a Ref and tests it, because this component may be gone when the spring
    // arrives.
    Ref<CenterOnChild> self(this);
    sv->SpringTo(t->localPosition + offset, springStrength, [self] {
        if (self) InvokeBindings(self->onCenter);
    });
}

void CenterOnChild::Describe(TypeInfo<CenterOnChild>& t) {
    t.Field("springStrength", &CenterOnChild::springStrength)
        .Field("onCenter", &CenterOnChild::onCenter)
        .Field("centeredObject", &CenterOnChild::centeredObject)
        .Property("enabled", &CenterOnChild::enabled, &CenterOnChild::SetEnabled)
        .Method("Recenter", &CenterOnChild::Recenter)
        .Method("CenterOn", &CenterOnChild::CenterOn);
}

} // namespace engine
