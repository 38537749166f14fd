// Layout of every active widget, shallowest first so anchors see their parents' final rectangles.
#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

void UiLayout::Run() {
    std::vector<std::pair<int, Widget*>> order;
    order.reserve(Widget::Active().size());
    for (Widget* w : Widget::Active()) {
        int level = 0;
        for (const Transform* t = w->transform()->parent(); t; t = t->parent())
            ++level;
        order.emplace_back(level, w);
    }
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [level, w] : order) {
        Ref<Widget> alive(w);
        Scene::SafeCall(w, "UpdateLayout", [&] {
            if (alive) w->UpdateLayout();
        });
    }
}

} // namespace engine
