// What an input source reports: one device change, in the order it happened.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove, // position; vector.xy the movement in pixels when the device reports it
        MouseDown, // button 0 left, 1 right, 2 middle; position
        MouseUp,
        MouseScroll, // vector.x, vector.y in notches
        TouchDown,   // id, position
        TouchMove,
        TouchUp,
        TouchCancel,
        GamepadAdded,   // id, name
        GamepadRemoved, // id
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMove, // id, axis, value
        Acceleration,    // vector in g; id of the pad whose sensor it is (-1: the device itself)
        ReleaseAll,      // focus lost: every key, button and touch lets go
    };

    Type type = Type::KeyDown;
    Key key = Key::A;
    int id = 0;     // touch finger or gamepad
    int button = 0; // mouse button, or a GamepadButton
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
    vec2 position{0, 0}; // screen pixels from the bottom-left corner, y up
    vec3 vector{0, 0, 0};
    std::string name;

    static InputEvent KeyDownEvent(Key k) { return Keyed(Type::KeyDown, k); }
    static InputEvent KeyUpEvent(Key k) { return Keyed(Type::KeyUp, k); }
    static InputEvent Mouse(Type t, vec2 pos, int button = 0) {
        InputEvent e;
        e.type = t;
        e.position = pos;
        e.button = button;
        return e;
    }
    static InputEvent TouchEvent(Type t, int finger, vec2 pos) {
        InputEvent e;
        e.type = t;
        e.id = finger;
        e.position = pos;
        return e;
    }
    static InputEvent PadAdded(int pad, std::string name) {
        InputEvent e;
        e.type = Type::GamepadAdded;
        e.id = pad;
        e.name = std::move(name);
        return e;
    }
    static InputEvent PadRemoved(int pad) {
        InputEvent e;
        e.type = Type::GamepadRemoved;
        e.id = pad;
        return e;
    }
    static InputEvent PadButton(int pad, GamepadButton b, bool down) {
        InputEvent e;
        e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
        e.id = pad;
        e.button = static_cast<int>(b);
        return e;
    }
    static InputEvent PadAxis(int pad, GamepadAxis a, float v) {
        InputEvent e;
        e.type = Type::GamepadAxisMove;
        e.id = pad;
        e.axis = a;
        e.value = v;
        return e;
    }
    static InputEvent AccelerationEvent(vec3 g, int pad = -1) {
        InputEvent e;
        e.type = Type::Acceleration;
        e.id = pad;
        e.vector = g;
        return e;
    }

private:
    static InputEvent Keyed(Type t, Key k) {
        InputEvent e;
        e.type = t;
        e.key = k;
        return e;
    }
};

} // namespace engine
