// The order in which widgets are drawn and hit: panel depth, then widget depth, then tree order.
#pragma once

#include <compare>
#include <vector>

namespace engine {

class GameObject;
class Widget;

struct DrawOrder {
    int panelDepth = 0;
    int depth = 0;
    std::vector<int> treePath; // sibling indices from the scene root down: later in the tree is on top

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;
    friend bool operator==(const DrawOrder&, const DrawOrder&) = default;
};

// The order of an object's widget (or of an object without one, at depth 0 of its panel).
DrawOrder DrawOrderOf(const GameObject* g);

} // namespace engine
