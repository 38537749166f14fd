// Input state, rebuilt at the start of each frame from the sources' events in the order they happened.
#include "engine/input/Input.h"

#include "engine/core/FrameLoop.h"
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace input_detail {

// Turns the events of all input sources into one state per frame, which the getters then read.
// Update forgets last frame's changes, ages the touch slots, polls the sources and then the queue,
// and applies the events one by one. Only then does it update the named controls and copy the
// slots into the list that touches() returns. All of this lives in the single State returned here,
// built on first use. Install hooks Update into the frame loop's input phase, so a queued event
// shows only after the next Update.
State& S() {
    static State s;
    return s;
}

} // namespace input_detail

namespace {

using namespace input_detail;

// Closed slots are skipped, so a finger id that is used again after its touch ended gets a slot of
// its own.
TouchSlot* OpenSlot(int id) {
    for (auto& s : S().slots)
        if (s.touch.fingerId == id && s.Open()) return &s;
    return nullptr;
}

void TouchMove(int id, vec2 pos) {
    TouchSlot* s = OpenSlot(id);
    if (!s) return;
    s->touch.position = pos;
    // Measured from where the last frame left the finger, not from the previous event, so moves
    // within a frame add up: from x 10, moves to 14 and then 20 give 10, not 6.
    s->touch.deltaPosition = pos - s->lastFramePosition;
    // A touch that starts and moves in the same frame still reads as Began, so its start is not
    // missed.
    if (s->touch.phase != TouchPhase::Began) s->touch.phase = TouchPhase::Moved;
}

void TouchBegin(int id, vec2 pos) {
    if (OpenSlot(id)) return TouchMove(id, pos); // a lost end: carry on with the same finger
    S().slots.push_back({{id, pos, {0, 0}, TouchPhase::Began}, pos, std::nullopt});
}

void TouchEnd(int id, vec2 pos, TouchPhase phase) {
    TouchSlot* s = OpenSlot(id);
    if (!s) return;
    s->touch.position = pos;
    s->touch.deltaPosition = pos - s->lastFramePosition;
    // A touch that began this frame keeps Began, and its end waits in pendingEnd for the next
    // Update. A quick tap thus reads Began in one frame, Ended in the next, and is gone in the
    // third.
    if (s->touch.phase == TouchPhase::Began)
        s->pendingEnd = phase;
    else
        s->touch.phase = phase;
}

// Finds the pad by device id, not by index. An unknown id gets a new, nameless pad at the end, so
// a button or axis event counts even if it comes before GamepadAdded.
Gamepad& Pad(int id) {
    for (auto& p : S().pads)
        if (p.id == id) return p;
    Gamepad& p = S().pads.emplace_back();
    p.id = id;
    return p;
}

void SetKey(Key k, bool pressed) {
    State& s = S();
    int i = static_cast<int>(k);
    if (i < 0 || i >= kKeyCount || s.held[i] == pressed) return; // repeats and stray ups change nothing
    s.held[i] = pressed;
    (pressed ? s.down : s.up)[i] = true;
}

void SetMouseButton(int b, bool pressed, vec2 pos) {
    State& s = S();
    // The position is taken even when the button is out of range or has not changed.
    s.mouse = pos;
    if (b < 0 || b >= kMouseButtons || s.mouseHeld[b] == pressed) return;
    s.mouseHeld[b] = pressed;
    (pressed ? s.mouseDown : s.mouseUp)[b] = true;
    // Without a touch screen the left button plays finger 0; with one, real touches arrive as
    // events of their own.
    if (b != 0 || Input::touchScreen()) return;
    if (pressed)
        TouchBegin(0, pos);
    else
        TouchEnd(0, pos, TouchPhase::Ended);
}

void SetPadButton(int pad, int b, bool pressed) {
    if (b < 0 || b >= kGamepadButtonCount) return;
    Gamepad& p = Pad(pad);
    if (p.held[b] == pressed) return;
    p.held[b] = pressed;
    (pressed ? p.down : p.up)[b] = true;
}

// Goes through the same setters as real events, so what was held also gets its up flag this frame
// and what was not held stays unchanged.
void ReleaseAll() {
    State& s = S();
    for (int k = 0; k < kKeyCount; ++k)
        SetKey(static_cast<Key>(k), false);
    // Releasing button 0 also ends the touch it stands for, so this runs before the loop that
    // cancels the slots still open.
    for (int b = 0; b < kMouseButtons; ++b)
        SetMouseButton(b, false, s.mouse);
    for (auto& slot : s.slots)
        if (slot.Open()) TouchEnd(slot.touch.fingerId, slot.touch.position, TouchPhase::Canceled);
    for (auto& p : s.pads) {
        for (int b = 0; b < kGamepadButtonCount; ++b)
            SetPadButton(p.id, b, false);
        // Axes have no up flag; they rest at 0 until the next axis event.
        p.axes.fill(0);
    }
}

void Apply(const InputEvent& e) {
    State& s = S();
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        SetKey(e.key, true);
        break;
    case T::KeyUp:
        SetKey(e.key, false);
        break;
    case T::MouseMove:
        // A device that reports its own movement keeps counting at the window's edge and while locked.
        s.mouseDelta += e.vector != vec3(0) ? vec2(e.vector) : e.position - s.mouse;
        // Stored after the delta, which needs the old position when the device reports no
        // movement: going from x 100 to 130 adds 30.
        s.mouse = e.position;
        if (s.mouseHeld[0] && !Input::touchScreen()) TouchMove(0, e.position);
        break;
    case T::MouseDown:
        SetMouseButton(e.button, true, e.position);
        break;
    case T::MouseUp:
        SetMouseButton(e.button, false, e.position);
        break;
    case T::MouseScroll:
        s.scroll += vec2(e.vector.x, e.vector.y);
        break;
    case T::TouchDown:
        // From here on touchScreen() is true, so the mouse no longer makes touches.
        s.touchSeen = true;
        TouchBegin(e.id, e.position);
        break;
    case T::TouchMove:
        TouchMove(e.id, e.position);
        break;
    case T::TouchUp:
        TouchEnd(e.id, e.position, TouchPhase::Ended);
        break;
    case T::TouchCancel:
        TouchEnd(e.id, e.position, TouchPhase::Canceled);
        break;
    case T::GamepadAdded:
        // A pad that is already known only gets its name replaced and keeps its buttons and axes.
        Pad(e.id).name = e.name;
        break;
    case T::GamepadRemoved:
        // Later pads move down one place, so an index from an earlier frame may now mean another
        // pad.
        std::erase_if(s.pads, [&](const Gamepad& p) { return p.id == e.id; });
        if (s.sensor && s.sensorPad == e.id) s.sensor = false; // back to the emulation
        break;
    case T::GamepadButtonDown:
        SetPadButton(e.id, e.button, true);
        break;
    case T::GamepadButtonUp:
        SetPadButton(e.id, e.button, false);
        break;
    case T::GamepadAxisMove: {
        int a = static_cast<int>(e.axis);
        // std::clamp would let NaN through, so values that are not finite are dropped and the axis
        // keeps its last value.
        if (a < 0 || a >= kGamepadAxisCount || !std::isfinite(e.value)) break;
        bool trigger = e.axis == GamepadAxis::LeftTrigger || e.axis == GamepadAxis::RightTrigger;
        // A stick value of 1.3 becomes 1, and a trigger value of -0.2 becomes 0.
        Pad(e.id).axes[a] = std::clamp(e.value, trigger ? 0.0f : -1.0f, 1.0f);
        break;
    }
    case T::Acceleration:
        s.sensor = true;
        // Remembered so that removing this pad, and not some other, drops the reading.
        s.sensorPad = e.id;
        s.sensorValue = e.vector;
        break;
    case T::ReleaseAll:
        ReleaseAll();
        break;
    }
}

} // namespace

void Input::Install() {
    State& s = S();
    // Dropping the earlier hook first keeps Update from running twice a frame, which would wipe
    // the down and up flags before the game sees them.
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = FrameLoop::AddHook(FramePhase::Input, [] { Update(); });
}

void Input::Update() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.scroll = {0, 0};
    s.mouseDelta = {0, 0};
    for (auto& p : s.pads) {
        p.down.fill(false);
        p.up.fill(false);
    }
    // Touches whose end was visible last frame go now. One with a pending end stays, since its end
    // has yet to be shown.
    std::erase_if(s.slots, [](const TouchSlot& t) { return !t.pendingEnd && !t.Open(); });
    for (auto& t : s.slots) {
        t.touch.deltaPosition = {0, 0};
        // The starting point for this frame's touch deltas.
        t.lastFramePosition = t.touch.position;
        if (t.pendingEnd) {
            t.touch.phase = *t.pendingEnd;
            t.pendingEnd.reset();
        } else {
            // Holds unless a move or an end arrives among this frame's events.
            t.touch.phase = TouchPhase::Stationary;
        }
    }

    s.events.clear();
    // Events keep their order within a source; between sources the order of adding decides. The
    // queue comes last, so it has the final word on a key that both report.
    for (auto& source : s.sources)
        source->Poll(s.events);
    s.queue.Poll(s.events);
    for (const InputEvent& e : s.events)
        Apply(e);

    UpdateControls();
    // touches() and GetTouch return references into this list, so what they refer to changes with
    // each Update.
    s.touches.clear();
    for (auto& t : s.slots)
        s.touches.push_back(t.touch);
}

void Input::Reset() {
    State& s = S();
    // The hook outlives the reset; with its id lost, Install could not remove it and would add a
    // second one.
    int hook = s.hookId;
    s = State();
    s.hookId = hook;
}

void Input::AddSource(std::shared_ptr<InputSource> source) {
    if (source) S().sources.push_back(std::move(source));
}

void Input::RemoveSource(const InputSource* source) {
    std::erase_if(S().sources, [&](const std::shared_ptr<InputSource>& p) { return p.get() == source; });
}

QueuedInputSource& Input::queue() {
    return S().queue;
}

bool Input::GetKey(Key k) {
    return static_cast<int>(k) < kKeyCount && S().held[static_cast<int>(k)];
}
bool Input::GetKeyDown(Key k) {
    return static_cast<int>(k) < kKeyCount && S().down[static_cast<int>(k)];
}
bool Input::GetKeyUp(Key k) {
    return static_cast<int>(k) < kKeyCount && S().up[static_cast<int>(k)];
}
bool Input::anyKey() {
    return std::find(S().held.begin(), S().held.end(), true) != S().held.end();
}
bool Input::anyKeyDown() {
    return std::find(S().down.begin(), S().down.end(), true) != S().down.end();
}

vec2 Input::mousePosition() {
    return S().mouse;
}
vec2 Input::mouseScrollDelta() {
    return S().scroll;
}
vec2 Input::mouseDelta() {
    return S().mouseDelta;
}
void Input::SetCursorLocked(bool locked) {
    S().cursorLocked = locked;
}
bool Input::cursorLocked() {
    return S().cursorLocked;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kMouseButtons && S().mouseHeld[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kMouseButtons && S().mouseDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtons && S().mouseUp[b];
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// Throws for a bad index, unlike GetGamepad, which returns null.
const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(touchCount()));
    return S().touches[index];
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::touchScreen() {
    if (S().touchSeen) return true;
    return std::any_of(S().sources.begin(), S().sources.end(), [](auto& p) { return p->HasTouchScreen(); });
}

int Input::gamepadCount() {
    return static_cast<int>(S().pads.size());
}
// The pointer leads into the pad list, which changes as pads come and go, so it should not be kept
// past the next Update.
const Gamepad* Input::GetGamepad(int index) {
    return index >= 0 && index < gamepadCount() ? &S().pads[index] : nullptr;
}

namespace {
// Here pad is an index in order of connection, not a device id. A missing pad, or no pads at all,
// gives false.
template <class F> bool AnyPad(int pad, F test) {
    if (pad != Input::kAnyGamepad) {
        const Gamepad* p = Input::GetGamepad(pad);
        return p && test(*p);
    }
    return std::any_of(S().pads.begin(), S().pads.end(), test);
}
} // namespace

bool Input::GetGamepadButton(GamepadButton b, int pad) {
    return AnyPad(pad, [b](const Gamepad& p) { return p.GetButton(b); });
}
bool Input::GetGamepadButtonDown(GamepadButton b, int pad) {
    return AnyPad(pad, [b](const Gamepad& p) { return p.GetButtonDown(b); });
}
bool Input::GetGamepadButtonUp(GamepadButton b, int pad) {
    return AnyPad(pad, [b](const Gamepad& p) { return p.GetButtonUp(b); });
}

float Input::GetGamepadAxis(GamepadAxis a, int pad) {
    if (pad != kAnyGamepad) {
        const Gamepad* p = GetGamepad(pad);
        return p ? p->GetAxis(a) : 0.0f;
    }
    // Compares distance from rest but keeps the sign: -0.8 on one pad beats 0.5 on another and
    // returns -0.8. On a tie the earlier pad wins, and without pads the result is 0.
    float best = 0;
    for (auto& p : S().pads)
        if (std::abs(p.GetAxis(a)) > std::abs(best)) best = p.GetAxis(a);
    return best;
}

} // namespace engine
