// The game's controls: its actions and their default keys and gamepad controls are content
// (Input/Controls.json); the input module only keeps the table.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kControlsPath = "Input/Controls"; // resource path under the content folder

// Reads the game's controls from the content folder and makes them the input module's table. False
// (the table untouched) with the file and what was wrong in it.
bool LoadGameControls(std::string& error);

} // namespace app
