// What the renderer draws of the interface: every visible sprite, label and texture widget in draw
// order (panel depth, widget depth, tree order), with where it lands on screen, its final colour and
// opacity, and the clip rectangle of the scroll views it sits in.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/WidgetRect.h"

#include <array>
#include <vector>

namespace engine {

class Widget;
class Sprite;
class Label;
class UITexture;

enum class UiDrawKind { Sprite, Label, Texture };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Sprite;
    const Widget* widget = nullptr;
    // The widget as its kind: shape, fill and texture (Sprite::BuildMesh gives the triangles), text
    // lines, font and size (Label::layout, Label::LineOrigin), or image and uv rectangle.
    const Sprite* sprite = nullptr;
    const Label* label = nullptr;
    const UITexture* texture = nullptr;

    glm::mat4 localToScreen{1};          // the widget's own space (interface units) to screen pixels
    WidgetRect rect;                     // in the widget's own space
    std::array<vec2, 4> screenCorners{}; // bottom-left, top-left, top-right, bottom-right, in pixels
    float alpha = 1;                     // the product of alphas along the tree
    Color color;                         // the widget's colour with its alpha multiplied by `alpha`
    DrawOrder order;
    bool clipped = false; // inside a clipping panel: draw only within clipRect
    WidgetRect clipRect;  // screen pixels (the intersection of every clipping panel above)
};

// Screen pixels have their origin at the bottom-left corner (UIRoot::screenSize() wide and high).
std::vector<UiDrawItem> CollectUiDrawList();

} // namespace engine
