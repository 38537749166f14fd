// Draw order keys.
#include "engine/ui/DrawOrder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Panel.h"

#include <algorithm>

namespace engine {

// Builds an object's sort key from its panel's depth, its own widget's depth and its path through
// the tree, leaving 0 where no panel or widget is found.
DrawOrder DrawOrderOf(const GameObject* g) {
    DrawOrder o;
    if (const Widget* w = g->GetComponent<Widget>()) o.depth = w->depth;
    if (const Panel* p = g->GetComponentInParent<Panel>()) o.panelDepth = p->depth;
    for (const Transform* t = g->transform(); t; t = t->parent()) {
        if (t->parent()) {
            o.treePath.push_back(t->GetSiblingIndex());
        } else {
            // A root has no parent to index it, so its place in the scene's root list is used.
            const auto& roots = Scene::Current().roots();
            auto it = std::find(roots.begin(), roots.end(), t->gameObject());
            o.treePath.push_back(static_cast<int>(it - roots.begin()));
        }
    }
    // The walk ran from leaf to root, but vectors compare from the front, so the root must come
    // first. A parent at {0, 2} then sorts below its child at {0, 2, 1}.
    std::reverse(o.treePath.begin(), o.treePath.end());
    return o;
}

} // namespace engine
