// The game process: content, saves, the start scene, then a script, or a short headless demo run.
#pragma once

#include "app/moto/MotoOptions.h"

#include <iosfwd>

namespace moto {

class MotoApp {
public:
    explicit MotoApp(MotoOptions options) : options_(std::move(options)) {}
    // The process exit code: 0, or 1 when the game cannot start or a strict script fails.
    int Run();

private:
    bool Start();
    void OpenSaves();
    int RunScript(std::istream& in);
    int RunDemo();
    void Shutdown();

    MotoOptions options_;
    int commitHook_ = 0;
};

} // namespace moto
