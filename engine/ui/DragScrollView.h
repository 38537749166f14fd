// Put on the contents of a scroll view (cards, rows) so that dragging them drags the scroll view.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

template <class T> class TypeInfo;
class ScrollView;

class DragScrollView : public Behaviour, public UIEventHandler {
public:
    Ref<ScrollView> scrollView; // default: the nearest one above

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(vec2 delta) override;

    static void Describe(TypeInfo<DragScrollView>& t);
};

} // namespace engine
