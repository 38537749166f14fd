// Each answer is flushed as it is written, so a process reading the answers sees them at once.
#include "engine/console/ScriptRunner.h"

#include "engine/console/Console.h"

#include <istream>
#include <ostream>
#include <string>

namespace engine {

ScriptResult ScriptRunner::Run(Console& console, std::istream& in, std::ostream& out, bool strict) {
    ScriptResult result;
    std::string line;
    while (std::getline(in, line)) {
        std::optional<std::string> answer = console.Execute(line);
        if (!answer) continue;
        out << *answer << '\n' << std::flush;
        ++result.commands;
        if (!console.lastOk()) {
            ++result.failed;
            if (strict) {
                result.stopped = true;
                break;
            }
        }
    }
    return result;
}

} // namespace engine
