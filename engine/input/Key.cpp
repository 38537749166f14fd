// Key names: the canonical table in enum order, then the aliases people type in scripts.
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Turns keys into names and typed names back into keys. kNames is indexed directly by the enum's
// value, so it has to follow Key entry for entry: two swapped lines would still compile and
// quietly rename two keys, and a missing one would leave an empty name at the end. ParseKey walks
// the same table first, then tries single digits and then the aliases, all on lower-case text.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Up",
    "Down",
    "Left",
    "Right",
    "Space",
    "Enter",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "Insert",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "Shift",
    "Ctrl",
    "Alt",
    "Backquote",
    "Minus",
    "Equals",
    "LeftBracket",
    "RightBracket",
    "Backslash",
    "Semicolon",
    "Quote",
    "Comma",
    "Period",
    "Slash",
};

// Compared with input that is already lowered, so an alias spelled with a capital here could not
// match.
constexpr std::pair<std::string_view, Key> kAliases[] = {
    {"esc", Key::Escape},       {"return", Key::Enter},   {"leftshift", Key::Shift},
    {"rightshift", Key::Shift}, {"control", Key::Ctrl},   {"leftctrl", Key::Ctrl},
    {"rightctrl", Key::Ctrl},   {"leftalt", Key::Alt},    {"rightalt", Key::Alt},
    {"grave", Key::Backquote},  {"`", Key::Backquote},    {"uparrow", Key::Up},
    {"downarrow", Key::Down},   {"leftarrow", Key::Left}, {"rightarrow", Key::Right},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the cast to unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    // Key::Count and values outside the enum give "None", which ParseKey does not read back.
    return i >= 0 && i < kKeyCount ? kNames[i] : std::string_view("None");
}

std::optional<Key> ParseKey(std::string_view name) {
    std::string lower = Lower(name);
    for (int i = 0; i < kKeyCount; ++i)
        if (Lower(kNames[i]) == lower) return static_cast<Key>(i);
    // Counts on Alpha0 to Alpha9 being consecutive in the enum: "7" gives Alpha0 + 7, which is
    // Alpha7.
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (lower[0] - '0'));
    for (auto& [alias, key] : kAliases)
        if (alias == lower) return key;
    return std::nullopt;
}

} // namespace engine
