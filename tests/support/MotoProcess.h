// Runs the real moto executable as a child process: arguments, a script on standard input, changes to
// its environment; returns its exit code and what it wrote.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct MotoOutcome {
    int code = -1; // the exit code, or 128 + the signal that ended it
    std::string out, err;
    std::vector<std::string> Lines() const; // standard output, line by line
};

// `dir` holds the child's standard streams; an environment entry without a value is unset. A run
// still going after two minutes is killed (code 128 + 9).
MotoOutcome RunMoto(const std::filesystem::path& dir, const std::vector<std::string>& args,
                    const std::string& input = "",
                    const std::map<std::string, std::optional<std::string>>& env = {});

// A console script file run headless on a memory save with --strict, its streams in a folder of the
// script's name and this process's id (tests running side by side never share one). A script that
// cannot be read gives code -1 and says so in `err`.
MotoOutcome RunScriptFile(const std::filesystem::path& script);

} // namespace testsupport
