// The player's settings file ($XDG_CONFIG_HOME/moto/settings.json): string members read by name through
// the one reader of outside JSON. The file is the player's: a problem is reported, none stops the game.
#pragma once

#include <span>
#include <string>

namespace engine {

struct SettingsString {
    const char* member;
    std::string* value;
};

// Reads each named string member of the JSON object in the file at `path` (comments allowed; other members
// ignored). A missing file changes nothing and is no error. A file that is not an object, or a named
// member that is not a string, sets `error` (ending in `unchanged`, what the caller keeps) and changes
// none of the values: they are set all together or not at all.
void ReadSettingsStrings(const std::string& path, std::span<const SettingsString> fields,
                         const std::string& unchanged, std::string& error);

} // namespace engine
