// Runs a script of console commands: one JSON answer per command on the output, in order.
#pragma once

#include <iosfwd>

namespace engine {

class Console;

struct ScriptResult {
    int commands = 0;
    int failed = 0;
    bool stopped = false; // strict: stopped at the first failed command
    bool quit = false;    // stopped at `quit`
};

class ScriptRunner {
public:
    // Blank lines and # comments are skipped; `quit` ends the run, and with `strict` so does the first
    // failed command.
    static ScriptResult Run(Console& console, std::istream& in, std::ostream& out, bool strict);
};

} // namespace engine
