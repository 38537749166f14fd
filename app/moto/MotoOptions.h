// The command line of the moto executable.
#pragma once

#include <cstdint>
#include <string>

namespace moto {

struct MotoOptions {
    bool headless = false;
    std::string script;   // a file of console commands, "-" for standard input; empty: none
    std::string savePath; // empty: the player's save file
    bool memorySave = false;
    std::string contentDir; // empty: the content folder of the source tree
    double dt = 1.0 / 60.0; // frame time of headless runs
    uint32_t seed = 1;
    bool strict = false;
    std::string scene = "Sandbox";
    bool sceneGiven = false; // windowed runs start in the garage unless --scene names one
    // The window (ignored headless).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    double seconds = 3; // length of a headless run without a script
    bool statsFile =
        false; // write riding statistics to the state folder (also a setting in the config folder)
    bool developer = false; // developer aids may take the mouse
    // The remote configuration document's address; it overrides the settings file's. Empty: none.
    std::string configUrl;
    bool help = false;
};

struct ParsedOptions {
    MotoOptions options;
    std::string error; // empty when the command line is good
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string UsageText();

} // namespace moto
