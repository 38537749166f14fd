// The frame's view of every device: keys (held, and down or up this frame), the mouse, touches, gamepads,
// the acceleration and the named controls of the mapping table. Sources are polled once a frame, in
// FramePhase::Input, so the whole frame sees the same state.
#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Input {
public:
    static constexpr int kAnyGamepad = -1;

    // Joins the frame loop; calling it again after FrameLoop::ClearHooks re-joins.
    static void Install();
    // The frame's poll: what was "this frame" is forgotten, then every source's events are applied.
    static void Update();
    // Forgets all state, sources and queued events and restores the default controls (tests, restarts).
    static void Reset();

    // Devices: the window adds its own; the queue is always there for scripts, the console and tests.
    static void AddSource(std::shared_ptr<InputSource> source);
    static void RemoveSource(const InputSource* source);
    static QueuedInputSource& queue();

    // Keys. Pressed and released within one frame: down and up are both true and held is false.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKey();
    static bool anyKeyDown();

    // The mouse (button 0 left, 1 right, 2 middle), in screen pixels from the bottom-left corner.
    static vec2 mousePosition();
    static vec2 mouseScrollDelta(); // this frame
    static vec2 mouseDelta();       // pixels moved this frame, y up
    // A locked cursor is hidden and held in the window, while mouseDelta goes on (the window applies it).
    static void SetCursorLocked(bool locked);
    static bool cursorLocked();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Touches in the order they began; without a touch screen the left mouse button is touch 0.
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchScreen();

    // Gamepads in the order they were connected; kAnyGamepad asks all of them.
    static int gamepadCount();
    static const Gamepad* GetGamepad(int index);
    static bool GetGamepadButton(GamepadButton button, int pad = kAnyGamepad);
    static bool GetGamepadButtonDown(GamepadButton button, int pad = kAnyGamepad);
    static bool GetGamepadButtonUp(GamepadButton button, int pad = kAnyGamepad);
    // With kAnyGamepad, the value farthest from rest.
    static float GetGamepadAxis(GamepadAxis axis, int pad = kAnyGamepad);

    // In g. A sensor's reading (x times the accelerometer sensitivity) when one reports; otherwise
    // (x, 0, -1) with x from the tilt keys and a stick (the one farther from rest) times their
    // sensitivities, in -1..1.
    static vec3 acceleration();
    static bool accelerometerPresent();

    // The named controls of the mapping table. Down and up follow the whole control: holding W and
    // then pressing Up as well is one press of "gas". An unknown name reads as released (logged once).
    static bool GetAction(std::string_view action);
    static bool GetActionDown(std::string_view action);
    static bool GetActionUp(std::string_view action);
    // 0..1: 1 for a key or button, an axis' travel past the dead zone rescaled to 0..1.
    static float GetActionValue(std::string_view action);
    static const InputMap& map();
    static void SetMap(InputMap map);
};

} // namespace engine
