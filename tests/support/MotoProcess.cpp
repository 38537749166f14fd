// fork and exec with the standard streams in files, so a test reads everything the game wrote.
#include "tests/support/MotoProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Starts the game as a child process whose standard streams are files in a folder, waits for it to
// end, then reads the files back with its exit code. Running a script file goes the same way: its
// text becomes the child's standard input. A file that cannot be opened reads as an empty string
// here.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::vector<std::string> MotoOutcome::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // A final newline adds no empty line: "a\nb\n" gives two entries.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

MotoOutcome RunMoto(const fs::path& dir, const std::vector<std::string>& args, const std::string& input,
                    const std::map<std::string, std::optional<std::string>>& env) {
    const fs::path in = dir / "stdin", out = dir / "stdout", err = dir / "stderr";
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before the child opens it.
    std::ofstream(in) << input;
    const std::string binary = std::string(MOTO_BINARY_DIR) + "/app/moto/moto";
    pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in.c_str(), O_RDONLY), 0);
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        // This runs after the fork, so the test's own environment stays unchanged.
        for (auto& [name, value] : env) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream flushes copied
        // from the test process.
        _exit(127);
    }
    // A game that does not end by itself is killed, so a hanging run fails its test instead of the suite.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, so no zombie is left and status holds the signal: 128 + 9
            // = 137.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(out), ReadFile(err)};
}

MotoOutcome RunScriptFile(const fs::path& script) {
    std::ifstream file(script);
    if (!file) {
        MotoOutcome none;
        none.err = "cannot read the script " + script.string();
        return none;
    }
    std::stringstream text;
    text << file.rdbuf();
    // A script "ride.txt" in process 412 gets "moto_ride_412". Running it again in that process
    // reuses the folder and overwrites its streams.
    const fs::path dir =
        fs::temp_directory_path() / ("moto_" + script.stem().string() + "_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return RunMoto(dir, {"--headless", "--memory-save", "--strict", "--script", "-"}, text.str());
}

} // namespace testsupport
