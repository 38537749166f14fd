// posix_spawnp with an argument vector: the address never passes through a shell, so no character in
// it can start another command.
#include "engine/os/OpenUrl.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <vector>

// Passes a checked web address to xdg-open as a child process and returns without waiting for it.
// Open filters the address through IsWebAddress first, then uses the replacement launcher if one
// is set, or SpawnXdgOpen otherwise. The launcher and the list of running children are
// function-local statics shared by the calls, without a lock.
extern char** environ;

namespace engine {
namespace {

std::function<bool(const std::string&)>& Launcher() {
    static std::function<bool(const std::string&)> launcher;
    return launcher;
}

// Children that have not ended yet; reaped without waiting at the next open.
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

bool SpawnXdgOpen(const std::string& url) {
    auto& children = Children();
    // waitpid with WNOHANG returns 0 only while the child still runs. An ended child gives its pid
    // and an unknown one -1, and both leave the list; without this, ended children would stay
    // behind as zombies.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
                   children.end());
    std::string program = "xdg-open";
    std::string arg = url;
    // The argument vector needs writable char pointers and a closing null, hence the two local
    // strings.
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // Success means the child was started, not that a browser showed the page.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    children.push_back(pid);
    return true;
}

} // namespace

bool OpenUrl::IsWebAddress(const std::string& url) {
    auto after = [&](const std::string& scheme) {
        return url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0;
    };
    // Refuses spaces, control characters and DEL. The unsigned cast lets bytes of 0x80 and up
    // pass; as negative chars they would count as below 0x21.
    const bool controls = std::any_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x21 || c == 0x7f; });
    return !controls && (after("http://") || after("https://"));
}

bool OpenUrl::Open(const std::string& url) {
    if (url.empty()) return false;
    if (!IsWebAddress(url)) {
        Log::Warning("not opening \"{}\": only http and https addresses open in the browser", url);
        return false;
    }
    if (Launcher()) return Launcher()(url);
    if (!SpawnXdgOpen(url)) {
        Log::Warning("could not start xdg-open for {}", url);
        return false;
    }
    return true;
}

void OpenUrl::SetLauncher(std::function<bool(const std::string&)> launcher) {
    Launcher() = std::move(launcher);
}

} // namespace engine
