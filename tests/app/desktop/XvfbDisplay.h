// A private X display for window tests and the frame-rate benchmark: Xvfb on a free display number (it
// picks one itself and says which once it is ready), with DISPLAY pointing at it until it is stopped.
#pragma once

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rendertest {

class XvfbDisplay {
public:
    ~XvfbDisplay() { Stop(); }

    // Starts Xvfb with one screen of the given size; false with a reason when it cannot.
    bool Start(int width, int height, std::string& error) {
        int fds[2];
        if (pipe(fds) != 0) {
            error = "cannot make a pipe for Xvfb";
            return false;
        }
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::string fd = std::to_string(fds[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            // Quiet: Xvfb's start-up chatter is not the program's output.
            if (int null = open("/dev/null", O_WRONLY); null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", "-noreset", "+extension", "GLX", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            error = "cannot start Xvfb";
            return false;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            Stop();
            error = "Xvfb did not start (is the xvfb package installed? ./moto test installs it)";
            return false;
        }
        if (const char* d = std::getenv("DISPLAY")) {
            hadDisplay_ = true;
            previousDisplay_ = d;
        }
        name_ = ":" + number;
        setenv("DISPLAY", name_.c_str(), 1);
        return true;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (hadDisplay_)
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

} // namespace rendertest
