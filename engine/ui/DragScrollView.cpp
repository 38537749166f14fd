// Forwarding drags to the scroll view.
#include "engine/ui/DragScrollView.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// Forwards presses and drags on this object to a scroll view: the one already set or, failing
// that, the one Awake finds through the parents. Awake also adds a ClickArea if the object has
// none. Events are dropped while the scroll view is unset or inactive.
void DragScrollView::Awake() {
    if (!scrollView) scrollView = GetComponentInParent<ScrollView>();
    if (!GetComponent<ClickArea>()) gameObject()->AddComponent<ClickArea>();
}

void DragScrollView::OnPress(bool pressed) {
    if (scrollView && scrollView->isActiveAndEnabled()) scrollView->Press(pressed);
}

void DragScrollView::OnDrag(vec2 delta) {
    if (scrollView && scrollView->isActiveAndEnabled()) scrollView->Drag(delta);
}

void DragScrollView::Describe(TypeInfo<DragScrollView>& t) {
    t.Field("scrollView", &DragScrollView::scrollView);
}

} // namespace engine
