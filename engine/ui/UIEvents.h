// Interface events. Touches (the input module's, with the mouse's left button as touch 0, and any
// queued with Touch) are dispatched in the frame's Events phase to the topmost widget with an enabled click
// area under them: OnPress(true), then OnDragStart and OnDrag(delta) once the touch has moved more than
// dragThreshold pixels, then on release OnDragEnd (after a drag), OnPress(false) and OnClick (when it
// is released over the widget it pressed without dragging). Each touch id is followed on its own.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class UIKey { Backspace, Return, Escape };

class UIEvents {
public:
    // The most recent touch or pointer event, in screen pixels and in interface world coordinates.
    static inline vec2 lastTouchPosition{0, 0};
    static inline vec3 lastWorldPosition{0, 0, 0};
    static inline vec2 lastDelta{0, 0}; // the delta of the OnDrag being delivered
    static inline int currentTouchID = 0;
    static inline float dragThreshold = 5; // pixels a touch moves before it drags

    // Queued for the next Events phase. Positions are screen pixels from the bottom-left corner.
    static void Touch(int id, TouchPhase phase, vec2 screenPos);
    static void MouseMove(vec2 screenPos);       // hover, while no button is down
    static void TypeText(std::string_view utf8); // to the selected text input
    static void Key(UIKey key);
    // The Events phase: takes this frame's touches, mouse position and editing keys from the input
    // module, lays the interface out when there is something to hit, then dispatches in order.
    static void DispatchPending();

    // The object whose click area takes a touch at this point, or null.
    static GameObject* HitTest(vec2 screenPos);

    // Events sent straight to one object (console and tests): a pointer of its own pressed at the
    // widget's centre. Each answers "" or why the object takes no events (then nothing is sent).
    static std::string Press(GameObject* g);
    static std::string Release(GameObject* g); // a click when it was pressed there and not dragged
    static std::string Click(GameObject* g);
    // Moves that pointer by a delta in pixels; on an object it has not pressed, a whole gesture.
    static std::string Drag(GameObject* g, vec2 delta);
    static std::string WhyNotInteractive(const GameObject* g);
    // True while an event of that pointer is being delivered: it has no speed (a scroll view dragged
    // from the console keeps no momentum).
    static bool directEvent();

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    static GameObject* pressedObject(int touchId);
    static void Select(GameObject* g); // OnSelect(false) to the old selection, OnSelect(true) to g

    // Forgets touches, queue, hover and selection (scene changes, tests).
    static void Reset();
};

} // namespace engine
