// Keyboard keys by the names the mapping table, scripts and the console use ("W", "Up", "Space").
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// One key for both sides of Shift, Ctrl and Alt: the game never tells them apart.
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Ctrl,
    Alt,
    Backquote,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Quote,
    Comma,
    Period,
    Slash,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The canonical name ("W", "Alpha1", "Escape", "Backquote").
std::string_view KeyName(Key key);
// Any case; also "0".."9", "Esc", "Return", "LeftShift"/"RightShift" and the like.
std::optional<Key> ParseKey(std::string_view name);

} // namespace engine
