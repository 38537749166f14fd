// The console's colour commands (prefs get|set color) read and write the game's saved colour values;
// the console leaves the form of those values to the game, through these hooks.
#pragma once

namespace game {

// Installs "colorDecode" and "colorEncode": [r, g, b, a] to and from the saved colour text.
void InstallStateConsoleHooks();

} // namespace game
