// Gamepad button and axis names.
#include "engine/input/Gamepad.h"

#include <cctype>

namespace engine {
namespace {

// Turns gamepad buttons and axes into names and names back into values, using the same two tables
// both ways. A name's position is its enum value, so the entries must keep the order of the enums
// in Gamepad.h.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtons = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DPadUp",
    "DPadDown",
    "DPadLeft",
    "DPadRight",
};
constexpr std::array<std::string_view, kGamepadAxisCount> kAxes = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger",
};

// The casts matter: std::tolower is undefined for a negative char, which a non-ASCII byte can be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The index of the first match becomes the enum value, so "dpadup" matches entry 11 and gives
// DPadUp.
template <class E, size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view n) {
    for (size_t i = 0; i < N; ++i)
        if (SameIgnoringCase(names[i], n)) return static_cast<E>(i);
    return std::nullopt;
}

} // namespace

// A value outside the table, such as Count, reads as "None", which the parser does not accept.
std::string_view GamepadButtonName(GamepadButton b) {
    int i = static_cast<int>(b);
    return i >= 0 && i < kGamepadButtonCount ? kButtons[i] : std::string_view("None");
}

std::string_view GamepadAxisName(GamepadAxis a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < kGamepadAxisCount ? kAxes[i] : std::string_view("None");
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    return Parse<GamepadButton>(kButtons, name);
}

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
    return Parse<GamepadAxis>(kAxes, name);
}

} // namespace engine
