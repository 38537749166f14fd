// The one table from keys and gamepad controls to named actions, with a steering sensitivity per device.
// The engine keeps the mechanism; the game names its actions and their default bindings in a document
// of its own (Define), and the player can change them in a settings file in the config folder (Overlay).
#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A gamepad button, or one direction of an axis ("LeftX-", "RightTrigger").
struct GamepadControl {
    bool isAxis = false;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float direction = 1; // +1 or -1 along the axis

    std::string Name() const;
    static bool Parse(std::string_view name, GamepadControl& out);
    friend bool operator==(const GamepadControl&, const GamepadControl&) = default;
};

struct InputBinding {
    std::vector<Key> keys;
    std::vector<GamepadControl> gamepad;
};

// Multiplies how far each device steers: keys and sticks in the emulated tilt, the real sensor's tilt,
// and the on-screen steering the game reads it for.
struct SteeringSensitivity {
    float keyboard = 1;
    float gamepad = 1;
    float accelerometer = 1;
    float touch = 1;
};

class InputMap {
public:
    static constexpr const char* kSettingsFile = "input.json"; // in the config folder

    std::map<std::string, InputBinding, std::less<>> actions;
    SteeringSensitivity steeringSensitivity;
    float deadZone = 0.25f; // stick and trigger travel ignored before a control counts as pressed
    // The actions whose keys tilt the emulated acceleration left and right ("tilt" in a document); none
    // until a table names them.
    std::string tiltLeftAction;
    std::string tiltRightAction;

    const InputBinding* Find(std::string_view action) const;

    // Reads the game's own controls over `map`: every action the document names is defined with the
    // bindings it gives. False (map untouched) with `error` on a bad document.
    static bool Define(std::string_view text, InputMap& map, std::string& error);
    // Reads a player's settings over `map`: only the actions `map` already has, and only what the
    // document names changes. False (map untouched) with `error` on a bad document.
    static bool Overlay(std::string_view text, InputMap& map, std::string& error);
    // `defaults` with the player's settings file over them. A missing file is no error; a bad one gives
    // the defaults and `error` naming the file, the place in it and what was expected.
    static InputMap Load(const std::string& path, const InputMap& defaults, std::string& error);
    std::string ToJson() const;
    bool Save(const std::string& path, std::string& error) const;
};

} // namespace engine
