// Game controllers: the usual button and axis layout, by name, and the state of one connected pad.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

// Sticks run -1..1 with +x right and +y up (pushed away from the player); triggers run 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

std::string_view GamepadButtonName(GamepadButton button);               // "A", "LeftShoulder", "DPadUp"
std::string_view GamepadAxisName(GamepadAxis axis);                     // "LeftX", "RightTrigger"
std::optional<GamepadButton> ParseGamepadButton(std::string_view name); // any case
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);

struct Gamepad {
    int id = 0; // the source's id for the device, stable while it stays connected
    std::string name;
    std::array<bool, kGamepadButtonCount> held{};
    std::array<bool, kGamepadButtonCount> down{}; // this frame
    std::array<bool, kGamepadButtonCount> up{};   // this frame
    std::array<float, kGamepadAxisCount> axes{};

    bool GetButton(GamepadButton b) const { return held[static_cast<int>(b)]; }
    bool GetButtonDown(GamepadButton b) const { return down[static_cast<int>(b)]; }
    bool GetButtonUp(GamepadButton b) const { return up[static_cast<int>(b)]; }
    float GetAxis(GamepadAxis a) const { return axes[static_cast<int>(a)]; }
};

} // namespace engine
