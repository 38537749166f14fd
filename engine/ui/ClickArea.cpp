// Click areas and the list the hit test walks.
#include "engine/ui/ClickArea.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ActiveList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace engine {
// Keeps each enabled click area in a shared list and decides whether a world point lands on one.
// Enabling adds the area and disabling or destruction removes it, with listIndex_ recording its
// slot, or -1 when unlisted, so a second removal does nothing.
ClickArea::~ClickArea() {
    Unlist();
}

const std::vector<ClickArea*>& ClickArea::Active() {
    return ActiveList<ClickArea>::Items();
}

void ClickArea::OnEnable() {
    ActiveList<ClickArea>::Add(this, listIndex_);
}

void ClickArea::OnDisable() {
    Unlist();
}

void ClickArea::Unlist() {
    // Removal moves the last area into the freed slot, so the lambda lets the list correct that
    // area's stored index.
    ActiveList<ClickArea>::Remove(listIndex_, [](ClickArea* w) -> int& { return w->listIndex_; });
}

Widget* ClickArea::widget() const {
    return GetComponent<Widget>();
}

WidgetRect ClickArea::localRect() const {
    // Size (100, 40) with center (10, 0) spans x -40 to 60 and y -20 to 20. If either side is not
    // positive, center is ignored too.
    if (size.x > 0 && size.y > 0) return {center - size * 0.5f, center + size * 0.5f};
    if (Widget* w = widget()) return w->localRect();
    return {};
}

bool ClickArea::Accepts(vec3 world) const {
    if (!isActiveAndEnabled()) return false;
    GameObject* g = gameObject();
    if (Button* b = g->GetComponent<Button>(); b && !b->isEnabled) return false;
    if (!localRect().Contains(vec2(transform()->InverseTransformPoint(world)))) return false;
    if (Widget* w = widget(); w && w->finalAlpha() <= 0.001f) return false;
    // Starts at this object, so a panel on it clips as well as those above.
    for (Transform* t = transform(); t; t = t->parent())
        if (Panel* p = t->gameObject()->GetComponent<Panel>(); p && !p->IsInside(world)) return false;
    return true;
}

void ClickArea::Describe(TypeInfo<ClickArea>& t) {
    t.Field("size", &ClickArea::size)
        .Field("center", &ClickArea::center)
        .Property("enabled", &ClickArea::enabled, &ClickArea::SetEnabled);
}

} // namespace engine
