// A panel whose contents the player drags. The scroll view moves its own object and shifts its
// panel's clip the other way, so the visible window stays put while the contents slide. After a drag
// the contents coast on their momentum, then spring back inside the window (or a CenterOnChild
// below centres the nearest child). Everything runs in real time, so it works while the game is paused.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/WidgetRect.h"

#include <functional>

namespace engine {

template <class T> class TypeInfo;
class Panel;
class CenterOnChild;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollView : public Behaviour, public UIEventHandler {
public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // The share (in percent) of the drag speed the contents keep when released; 0: they stop at once.
    float momentumAmount = 35;
    bool restrictWithinPanel = true;
    float springStrength = 8;      // how fast springs close the gap (1/s)
    float momentumDamping = 8;     // how fast coasting slows (1/s)
    vec3 currentMomentum{0, 0, 0}; // coasting speed, units per second in the parent's space

    Panel* panel() const;
    CenterOnChild* centerOnChild() const;
    bool isDragging() const { return dragging_; }
    bool isSpringing() const { return springing_; }

    // What touches on the contents do (DragScrollView and the scroll view's own click area call these).
    void Press(bool pressed);
    void Drag(vec2 screenDelta);

    // Moves the contents by an offset in the parent's space (the clip stays where it is).
    void MoveRelative(vec3 offset);
    // Springs the scroll view's local position to `target`, then calls `done`.
    void SpringTo(vec3 target, float strength, std::function<void()> done = {});
    // Momentum and springs stop where they are.
    void StopMovement();
    // The contents' widgets in the panel's space.
    WidgetRect ContentBounds() const;
    // How far (parent's space) the contents must move to sit inside the clip.
    vec3 RestrictOffset() const;
    // Springs back inside the clip, or jumps there when `instant`.
    void RestrictWithinBounds(bool instant);
    void ResetPosition();

    void Awake() override;
    void LateUpdate() override;
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(vec2 delta) override { Drag(delta); }

    static void Describe(TypeInfo<ScrollView>& t);

private:
    vec3 Constrain(vec3 v) const;

    bool dragging_ = false;
    bool springing_ = false;
    vec3 springTarget_{0};
    float springStrength_ = 8;
    std::function<void()> springDone_;
    int lastDragFrame_ = -1;
    vec3 startPosition_{0};
    vec2 startClipOffset_{0};
};

} // namespace engine
