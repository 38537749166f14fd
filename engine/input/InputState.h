// The input module's shared state, for its own files only: the device state of the frame, the
// controls' state and the sources.
#pragma once

#include "engine/input/Input.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::input_detail {

constexpr int kMouseButtons = 3;

struct TouchSlot {
    Touch touch;
    vec2 lastFramePosition{0, 0};
    // A touch that began and ended in the same frame shows Began first and its end in the next frame.
    std::optional<TouchPhase> pendingEnd;
    bool Open() const {
        return !pendingEnd && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
};

struct ActionState {
    bool active = false, down = false, up = false;
};

struct State {
    std::array<bool, kKeyCount> held{}, down{}, up{};
    vec2 mouse{0, 0}, scroll{0, 0}, mouseDelta{0, 0};
    bool cursorLocked = false;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    std::vector<TouchSlot> slots;
    std::vector<Touch> touches;
    bool touchSeen = false;
    std::vector<Gamepad> pads;
    bool sensor = false;
    int sensorPad = -1;
    vec3 sensorValue{0, 0, -1};
    vec3 acceleration{0, 0, -1};
    InputMap map; // empty until the game defines its controls
    std::map<std::string, ActionState, std::less<>> actions;
    std::set<std::string, std::less<>> warned;
    QueuedInputSource queue;
    std::vector<std::shared_ptr<InputSource>> sources;
    std::vector<InputEvent> events;
    int hookId = 0;
};

State& S();
// After the frame's events: the named controls and the acceleration.
void UpdateControls();

} // namespace engine::input_detail
