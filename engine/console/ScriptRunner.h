// Runs a script of console commands: one JSON answer per command on the output, in order.
#pragma once

#include <iosfwd>

namespace engine {

class Console;

struct ScriptResult {
    int commands = 0;
    int failed = 0;
    bool stopped = false; // strict: stopped at the first failed command
};

class ScriptRunner {
public:
    // Blank lines and # comments are skipped; with `strict` the first failed command ends the run.
    static ScriptResult Run(Console& console, std::istream& in, std::ostream& out, bool strict);
};

} // namespace engine
