// Touch tracking, hit tests and delivery of interface events.
#include "engine/ui/UIEvents.h"

#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiLayout.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// Collects interface input in a queue and, at each DispatchPending, turns it into presses, drags,
// clicks, hover, selection and text edits. Began, Moved and Ended follow one map entry per touch
// id; queued touches and the direct calls (Press, Release, Drag) both go through them, the latter
// under the reserved id below. Handlers run in the middle of these steps and may destroy objects,
// end touches or call Reset, so the code holds handles and looks entries up again where it needs
// them after a delivery.
constexpr int kConsolePointer = -1000;

// An entry lives from Began to Ended. A touch that lands on nothing gets one too, with `pressed`
// null, and so still counts as held for Hover.
struct Pointer {
    Ref<GameObject> pressed;
    // Stays fixed during the touch; the drag threshold is measured from here, while `reported`
    // moves along with the drag.
    vec2 start{0, 0};
    vec2 reported{0, 0}; // where the last OnDrag left it
    bool dragStarted = false;
    bool direct = false; // sent to a named object: no hit test, no drag threshold
};

// One record for four kinds of event; the dispatcher reads only the members that belong to the
// kind. The functions that queue events fill it by position, so the order of the members matters.
struct Queued {
    enum Kind { TouchEvent, Hover, Text, KeyPress } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    vec2 pos{0, 0};
    std::string text;
    UIKey key = UIKey::Return;
};

struct State {
    std::map<int, Pointer> pointers;
    std::vector<Queued> queue;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    // Starts outside the screen, so the first real mouse position counts as a move and sets the
    // hover.
    vec2 mouse{-1, -1};
    bool direct = false; // delivering an event of the console's pointer
};

State& S() {
    static State s;
    return s;
}

// Every enabled behaviour the object has when the event comes gets it, through the handler
// interface or by name. Handles, taken first: a handler may remove or destroy the others at once.
template <class F> void Deliver(GameObject* g, const char* method, const Variant& arg, F&& call) {
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : g->components())
        if (c->IsAlive() && c->IsBehaviour()) receivers.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* b = receiver.get();
        // Tested again just before the call: an earlier receiver may have destroyed or disabled
        // this one.
        if (!b || !b->isActiveAndEnabled()) continue;
        // A behaviour that implements the interface gets only the virtual call; its methods are
        // not looked up by name as well.
        if (auto* h = dynamic_cast<UIEventHandler*>(b))
            Scene::SafeCall(b, method, [&] { call(*h); });
        else
            Scene::SafeCall(b, method, [&] { CallMethodByName(*b, method, arg); });
    }
}

void SendPress(GameObject* g, bool pressed) {
    Deliver(g, "OnPress", pressed, [&](UIEventHandler& h) { h.OnPress(pressed); });
}
void SendClick(GameObject* g) {
    Deliver(g, "OnClick", {}, [](UIEventHandler& h) { h.OnClick(); });
}
void SendDragStart(GameObject* g) {
    Deliver(g, "OnDragStart", {}, [](UIEventHandler& h) { h.OnDragStart(); });
}
void SendDrag(GameObject* g, vec2 delta) {
    // Set before delivery, because a method called by name gets an empty argument and can learn
    // the delta only from here.
    UIEvents::lastDelta = delta;
    Deliver(g, "OnDrag", {}, [&](UIEventHandler& h) { h.OnDrag(delta); });
}
void SendDragEnd(GameObject* g) {
    Deliver(g, "OnDragEnd", {}, [](UIEventHandler& h) { h.OnDragEnd(); });
}
void SendHover(GameObject* g, bool over) {
    Deliver(g, "OnHover", over, [&](UIEventHandler& h) { h.OnHover(over); });
}

void SetLast(int id, vec2 pos, GameObject* context) {
    UIEvents::currentTouchID = id;
    UIEvents::lastTouchPosition = pos;
    // The world position depends on which root converts it: the one above the touched object, else
    // the main one. With no root at all the pixels themselves are stored, at z 0.
    UIRoot* root = context ? UIRoot::Of(context->transform()) : nullptr;
    if (!root) root = UIRoot::Main();
    UIEvents::lastWorldPosition = root ? root->ScreenToWorld(pos) : vec3(pos, 0);
}

void Began(int id, vec2 pos, GameObject* target, bool direct) {
    SetLast(id, pos, target);
    Pointer& p = S().pointers[id];
    p = Pointer{};
    // The entry is complete before any handler runs, so pressedObject already answers inside
    // OnSelect and OnPress. `p` must not be used after Select, whose handlers may empty the map.
    p.pressed = target;
    p.start = p.reported = pos;
    p.direct = direct;
    // A touch on empty space leaves the current selection as it is.
    if (!target) return;
    Ref<GameObject> pressed(target); // the old selection's OnSelect may destroy it at once
    UIEvents::Select(target);
    if (pressed) SendPress(target, true);
}

void Moved(int id, vec2 pos) {
    auto it = S().pointers.find(id);
    if (it == S().pointers.end()) return;
    Pointer& p = it->second;
    GameObject* g = p.pressed.get();
    SetLast(id, pos, g);
    if (!g) return;
    if (!p.dragStarted) {
        // The distance is a straight line from the start, and exactly the threshold is not yet a
        // drag. With 5 pixels, a press at (100, 100) moved to (103, 104) is 5 away and sends
        // nothing.
        if (!p.direct && glm::length(pos - p.start) <= UIEvents::dragThreshold) return;
        p.dragStarted = true;
        SendDragStart(g);
        // Its handlers may have ended this touch, or forgotten every one.
        it = S().pointers.find(id);
        if (it == S().pointers.end()) return;
    }
    Pointer& q = it->second;
    // Measured from the last reported point, so the stretch held back by the threshold is not
    // lost: pressed at (100, 100) and next seen past the threshold at (106, 108), the first OnDrag
    // carries (6, 8).
    vec2 delta = pos - q.reported;
    q.reported = pos;
    // Read by directEvent() while the OnDrag handlers run, and lowered again right after them.
    S().direct = q.direct;
    if (q.pressed && delta != vec2(0, 0)) SendDrag(g, delta);
    S().direct = false;
}

void Ended(int id, vec2 pos, bool canceled) {
    auto it = S().pointers.find(id);
    if (it == S().pointers.end()) return;
    // A release at a new position is played as a move first. The last stretch of a drag is thus
    // delivered, and a fast swipe whose only movement comes with the release counts as a drag, not
    // a click.
    if (pos != it->second.reported) {
        Moved(id, pos);
        it = S().pointers.find(id); // the drag's handlers may have ended it
        if (it == S().pointers.end()) return;
    }
    Pointer p = it->second;
    // Removed before the handlers run: they see the touch as over, and a press they start under
    // the same id is not erased afterwards.
    S().pointers.erase(id);
    GameObject* g = p.pressed.get();
    SetLast(id, pos, g);
    if (!g) return;
    Ref<GameObject> pressed = p.pressed;
    if (p.dragStarted) SendDragEnd(g);
    if (pressed) SendPress(g, false);
    // A canceled touch still gets OnPress(false), so the widget does not stay pressed, but it
    // makes no click.
    if (!pressed || canceled || p.dragStarted) return;
    // The hit test runs after OnPress(false), so what those handlers changed counts. A direct
    // pointer skips it and can click a widget that lies under another.
    if (p.direct || UIEvents::HitTest(pos) == g) SendClick(g);
}

void Hover(vec2 pos) {
    for (auto& [id, p] : S().pointers)
        if (!p.direct) return; // hover changes only while nothing is held
    // Handles: the old one's OnHover(false) may destroy the new one at once.
    Ref<GameObject> h(UIEvents::HitTest(pos));
    Ref<GameObject> old = S().hovered;
    if (h == old) return;
    // Stored before the handlers run, so hoveredObject() already gives the new object during
    // OnHover(false).
    S().hovered = h;
    if (old) SendHover(old, false);
    if (h) SendHover(h, true);
}

vec2 ScreenCenterOf(GameObject* g) {
    UIRoot* root = UIRoot::Of(g->transform());
    if (!root) return UIRoot::screenSize() * 0.5f;
    vec3 world = g->transform()->position();
    // The click area may sit off the object's own position, so its centre is used when there is
    // one.
    if (ClickArea* ca = g->GetComponent<ClickArea>())
        world = g->transform()->TransformPoint(vec3(ca->localRect().center(), 0));
    return root->WorldToScreen(world);
}

} // namespace

void UIEvents::Touch(int id, TouchPhase phase, vec2 screenPos) {
    S().queue.push_back({Queued::TouchEvent, id, phase, screenPos, {}, UIKey::Return});
}
void UIEvents::MouseMove(vec2 screenPos) {
    S().queue.push_back({Queued::Hover, 0, TouchPhase::Moved, screenPos, {}, UIKey::Return});
}
void UIEvents::TypeText(std::string_view utf8) {
    S().queue.push_back({Queued::Text, 0, TouchPhase::Began, {}, std::string(utf8), UIKey::Return});
}
void UIEvents::Key(UIKey key) {
    S().queue.push_back({Queued::KeyPress, 0, TouchPhase::Began, {}, {}, key});
}

namespace {

// This frame's state of the input module, as events: touches that began, moved or ended, the mouse
// when it moved (hover, without a touch screen), and the keys a text field edits with.
void PullFromInput() {
    for (const engine::Touch& t : Input::touches()) {
        // Fingers at rest are left out, which lets DispatchPending return before the layout when
        // nothing happens.
        if (t.phase == TouchPhase::Stationary ||
            (t.phase == TouchPhase::Moved && t.deltaPosition == vec2(0, 0)))
            continue;
        UIEvents::Touch(t.fingerId, t.phase, t.position);
    }
    if (!Input::touchScreen() && Input::mousePosition() != S().mouse) {
        S().mouse = Input::mousePosition();
        UIEvents::MouseMove(S().mouse);
    }
    if (Input::GetKeyDown(engine::Key::Backspace)) UIEvents::Key(UIKey::Backspace);
    if (Input::GetKeyDown(engine::Key::Enter)) UIEvents::Key(UIKey::Return);
    if (Input::GetKeyDown(engine::Key::Escape) && UIEvents::selectedObject()) UIEvents::Key(UIKey::Escape);
}

} // namespace

void UIEvents::DispatchPending() {
    // Appended behind what was queued since the last dispatch, so those earlier events are handled
    // first.
    PullFromInput();
    if (S().queue.empty()) return;
    UiLayout::Run(); // hit tests see this frame's layout
    // Taken out of the state before the loop: events that handlers queue land in a fresh list and
    // wait for the next dispatch, instead of changing the one being walked.
    std::vector<Queued> queue = std::move(S().queue);
    S().queue.clear();
    for (const Queued& q : queue) {
        switch (q.kind) {
        case Queued::TouchEvent:
            switch (q.phase) {
            case TouchPhase::Began:
                // An id that begins again while still held is canceled first, so its old object
                // gets its OnPress(false).
                if (S().pointers.count(q.id)) Ended(q.id, q.pos, true);
                Began(q.id, q.pos, HitTest(q.pos), false);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Moved(q.id, q.pos);
                break;
            case TouchPhase::Ended:
                Ended(q.id, q.pos, false);
                break;
            case TouchPhase::Canceled:
                Ended(q.id, q.pos, true);
                break;
            }
            break;
        case Queued::Hover:
            Hover(q.pos);
            break;
        case Queued::Text:
            // The selection is read at this point of the batch, so text queued after a touch goes
            // to the field that touch selected.
            if (GameObject* g = selectedObject())
                if (TextInput* in = g->GetComponent<TextInput>()) in->Insert(q.text);
            break;
        case Queued::KeyPress:
            if (GameObject* g = selectedObject())
                if (TextInput* in = g->GetComponent<TextInput>()) in->OnKey(q.key);
            break;
        }
    }
}

GameObject* UIEvents::HitTest(vec2 screenPos) {
    GameObject* best = nullptr;
    DrawOrder bestOrder;
    // A copy: the list is edited when areas are enabled or disabled.
    std::vector<ClickArea*> areas = ClickArea::Active();
    for (ClickArea* ca : areas) {
        UIRoot* root = UIRoot::Of(ca);
        // Each area is tested in the world space of its own root, as roots may have different
        // transforms; an area without a root cannot be hit.
        if (!root || !ca->Accepts(root->ScreenToWorld(screenPos))) continue;
        DrawOrder order = DrawOrderOf(ca->gameObject());
        // Strictly greater, so of two areas with equal order the first in the list keeps the hit.
        if (!best || order > bestOrder) {
            best = ca->gameObject();
            bestOrder = std::move(order);
        }
    }
    return best;
}

std::string UIEvents::WhyNotInteractive(const GameObject* g) {
    if (!g || !g->IsAlive()) return "no object";
    if (!g->activeInHierarchy()) return "\"" + g->name + "\" is not active";
    ClickArea* ca = g->GetComponent<ClickArea>();
    if (!ca) return "\"" + g->name + "\" has no click area";
    if (!ca->enabled()) return "the click area of \"" + g->name + "\" is disabled";
    // A Button is optional: an object with only an enabled click area takes events as well.
    if (Button* b = g->GetComponent<Button>(); b && !b->isEnabled)
        return "the button \"" + g->name + "\" is disabled";
    return "";
}

std::string UIEvents::Press(GameObject* g) {
    std::string why = WhyNotInteractive(g);
    if (!why.empty()) return why;
    // There is one direct pointer, so a press still held on another object is canceled first.
    // Ending it at its last reported position adds no movement.
    if (S().pointers.count(kConsolePointer))
        Ended(kConsolePointer, S().pointers[kConsolePointer].reported, true);
    Began(kConsolePointer, ScreenCenterOf(g), g, true);
    return "";
}

std::string UIEvents::Release(GameObject* g) {
    auto it = S().pointers.find(kConsolePointer);
    if (it == S().pointers.end() || it->second.pressed.get() != g) {
        // Built by appends: a chain of + here trips a false -Wrestrict in optimised builds.
        std::string why = "\"";
        why += g ? g->name : std::string();
        why += "\" is not pressed";
        return why;
    }
    Ended(kConsolePointer, it->second.reported, false);
    return "";
}

std::string UIEvents::Click(GameObject* g) {
    std::string why = Press(g);
    return why.empty() ? Release(g) : why;
}

std::string UIEvents::Drag(GameObject* g, vec2 delta) {
    auto it = S().pointers.find(kConsolePointer);
    // While the object is held, the pointer moves on and stays down, so several calls form one
    // drag until Release. From (100, 100), a delta of (0, 50) moves it to (100, 150).
    if (it != S().pointers.end() && it->second.pressed.get() == g) {
        Moved(kConsolePointer, it->second.reported + delta);
        return "";
    }
    std::string why = Press(g);
    if (!why.empty()) return why;
    Moved(kConsolePointer, S().pointers[kConsolePointer].reported + delta);
    return Release(g);
}

bool UIEvents::directEvent() {
    return S().direct;
}

GameObject* UIEvents::hoveredObject() {
    return S().hovered.get();
}
GameObject* UIEvents::selectedObject() {
    return S().selected.get();
}
GameObject* UIEvents::pressedObject(int touchId) {
    auto it = S().pointers.find(touchId);
    return it == S().pointers.end() ? nullptr : it->second.pressed.get();
}

void UIEvents::Select(GameObject* g) {
    // Handles: the old one's OnSelect(false) may destroy the new one at once.
    Ref<GameObject> old = S().selected, next(g);
    if (old == next) return;
    // Changed before either handler runs, so selectedObject() gives the new selection inside
    // OnSelect(false) too. A null g just clears it.
    S().selected = next;
    if (old) Deliver(old, "OnSelect", false, [](UIEventHandler& h) { h.OnSelect(false); });
    if (next) Deliver(next, "OnSelect", true, [](UIEventHandler& h) { h.OnSelect(true); });
}

void UIEvents::Reset() {
    // Everything is dropped without closing events: no OnPress(false), OnHover(false) or
    // OnSelect(false) is sent. dragThreshold is a setting and is kept.
    S() = State{};
    lastTouchPosition = lastDelta = vec2(0, 0);
    lastWorldPosition = vec3(0, 0, 0);
    currentTouchID = 0;
}

} // namespace engine
