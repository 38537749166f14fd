// SDL's key and controller codes in the game's terms.
#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

#include <SDL.h>

#include <optional>

namespace engine {

std::optional<Key> KeyFromSdl(SDL_Keycode key);
std::optional<GamepadButton> GamepadButtonFromSdl(int button); // SDL_GameControllerButton
std::optional<GamepadAxis> GamepadAxisFromSdl(int axis);       // SDL_GameControllerAxis

} // namespace engine
