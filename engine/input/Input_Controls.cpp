// The named controls of the mapping table and the acceleration, worked out once a frame after the
// device events.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace input_detail;

// How far a control is pressed past the dead zone, rescaled to 0..1.
float Travel(const GamepadControl& c) {
    float dz = S().map.deadZone;
    if (!c.isAxis) return Input::GetGamepadButton(c.button) ? 1.0f : 0.0f;
    float best = 0;
    for (auto& p : S().pads)
        best = std::max(best, p.GetAxis(c.axis) * c.direction);
    return best > dz ? std::min(1.0f, (best - dz) / (1 - dz)) : 0.0f;
}

void UpdateActions() {
    State& s = S();
    for (auto& [name, binding] : s.map.actions) {
        bool active = false, tapped = false;
        for (Key k : binding.keys) {
            active |= s.held[static_cast<int>(k)];
            tapped |= s.down[static_cast<int>(k)];
        }
        for (auto& c : binding.gamepad) {
            active |= Travel(c) > 0;
            if (!c.isAxis) tapped |= Input::GetGamepadButtonDown(c.button);
        }
        ActionState& a = s.actions[name];
        bool was = a.active;
        a.active = active;
        // A press and release inside one frame still shows as a press and a release.
        bool tap = !was && !active && tapped;
        a.down = (active && !was) || tap;
        a.up = (!active && was) || tap;
    }
}

float TiltKeys(const std::string& action) {
    const InputBinding* b = S().map.Find(action);
    if (!b) return 0;
    for (Key k : b->keys)
        if (S().held[static_cast<int>(k)]) return 1;
    return 0;
}

void UpdateAcceleration() {
    State& s = S();
    const SteeringSensitivity& sens = s.map.steeringSensitivity;
    if (s.sensor) {
        s.acceleration = {s.sensorValue.x * sens.accelerometer, s.sensorValue.y, s.sensorValue.z};
        return;
    }
    float keys = TiltKeys(s.map.tiltRightAction) - TiltKeys(s.map.tiltLeftAction);
    // Either stick tips the emulated device: the one farther from rest.
    float left = Input::GetGamepadAxis(GamepadAxis::LeftX),
          right = Input::GetGamepadAxis(GamepadAxis::RightX);
    float stick = std::abs(left) > std::abs(right) ? left : right;
    float dz = s.map.deadZone;
    stick = std::abs(stick) > dz ? std::copysign((std::abs(stick) - dz) / (1 - dz), stick) : 0.0f;
    s.acceleration = {std::clamp(keys * sens.keyboard + stick * sens.gamepad, -1.0f, 1.0f), 0, -1};
}

const ActionState* Action(std::string_view name) {
    State& s = S();
    auto it = s.actions.find(name);
    if (it != s.actions.end()) return &it->second;
    if (!s.map.Find(name) && s.warned.insert(std::string(name)).second)
        Log::Warning("input: no control named \"{}\" in the mapping table", name);
    return nullptr;
}

} // namespace

void input_detail::UpdateControls() {
    UpdateActions();
    UpdateAcceleration();
}

vec3 Input::acceleration() {
    return S().acceleration;
}
bool Input::accelerometerPresent() {
    return S().sensor;
}

bool Input::GetAction(std::string_view action) {
    const ActionState* a = Action(action);
    return a && a->active;
}
bool Input::GetActionDown(std::string_view action) {
    const ActionState* a = Action(action);
    return a && a->down;
}
bool Input::GetActionUp(std::string_view action) {
    const ActionState* a = Action(action);
    return a && a->up;
}

float Input::GetActionValue(std::string_view action) {
    const InputBinding* b = S().map.Find(action);
    if (!b) {
        Action(action); // logs the unknown name once
        return 0;
    }
    float v = 0;
    for (Key k : b->keys)
        if (GetKey(k)) v = 1;
    for (auto& c : b->gamepad)
        v = std::max(v, Travel(c));
    return v;
}

const InputMap& Input::map() {
    return S().map;
}

void Input::SetMap(InputMap map) {
    S().map = std::move(map);
    S().actions.clear(); // a control held under the old table starts released under the new one
    S().warned.clear();
}

} // namespace engine
