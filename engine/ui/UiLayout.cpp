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
    // Handles, taken before any layout runs: a widget's layout may destroy others at once.
    std::vector<Ref<Widget>> widgets;
    widgets.reserve(order.size());
    for (auto& [level, w] : order)
        widgets.emplace_back(w);
    for (const Ref<Widget>& w : widgets) {
        if (!w) continue;
        // As Scene::SafeCall does, on the handle already held.
        try {
            w->UpdateLayout();
        } catch (...) {
            Scene::LogHookException(w.get(), "UpdateLayout");
        }
    }
}

} // namespace engine
