// Each answer is flushed as it is written, so a process reading the answers sees them at once.
#include "engine/console/ScriptRunner.h"

#include "engine/console/Console.h"

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

namespace engine {
namespace {

// One line without its newline; false at the end of the input. A line longer than `max` keeps only
// its first max + 1 bytes (the console then refuses it), so an endless line cannot fill the memory.
bool ReadLine(std::istream& in, std::string& line, size_t max) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
        any = true;
        if (c == '\n') return true;
        if (line.size() <= max) line.push_back(static_cast<char>(c));
    }
    return any;
}

} // namespace

ScriptResult ScriptRunner::Run(Console& console, std::istream& in, std::ostream& out, bool strict) {
    ScriptResult result;
    std::string line;
    while (ReadLine(in, line, Console::kMaxLineBytes)) {
        std::optional<std::string> answer = console.Execute(line);
        if (!answer) continue;
        out << *answer << '\n' << std::flush;
        ++result.commands;
        if (!console.lastOk()) ++result.failed;
        if (console.quitRequested()) {
            result.quit = true;
            result.stopped = strict && !console.lastOk(); // the save could not be written
            break;
        }
        if (!console.lastOk() && strict) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

} // namespace engine
