// The player's own copy of their riding statistics: off unless switched on (the settings file or a
// command-line option), it appends each closed batch as one JSON line to a file in the state folder.
#pragma once

#include <string>

namespace game {

class StatBatch;

class StatsFile {
public:
    // In the config folder: {"statisticsFile": true} switches the file on.
    static constexpr const char* kSettingsFile = "settings.json";
    // In the state folder ($XDG_STATE_HOME/moto/).
    static constexpr const char* kFileName = "stats.jsonl";

    // Reads the switch from a settings file: false when the file or the member is absent; false and
    // `error` (with the file's name) when the file cannot be read as settings.
    static bool ReadSetting(const std::string& settingsPath, std::string& error);

    // Where closed batches go; empty (the default) writes nothing.
    static void SetPath(std::string path);
    static const std::string& path();
    // Appends {"closedAt": local time, "stats": {...}} as one line; a failure is logged once per path.
    static void Append(const StatBatch& batch);
};

} // namespace game
