// The game process: content, saves, the start scene, then a script, or a short headless demo run.
#pragma once

#include "app/moto/MotoOptions.h"

#include <iosfwd>
#include <memory>

namespace engine {
class Desktop;
}

namespace moto {

class MotoApp {
public:
    explicit MotoApp(MotoOptions options);
    ~MotoApp();
    // The process exit code: 0, or 1 when the game cannot start or a strict script fails.
    int Run();

private:
    bool Start();
    void OpenSaves();
    void LoadPlayerControls();
    void ChooseStatsFile();
    void LoadAdsSettings();
    int RunScript(std::istream& in, bool& quit); // quit: the script ended with `quit`
    int RunDemo();
    void Shutdown();
    // The windowed game (MotoWindowed.cpp): the window opens before anything loads, so a machine
    // without a display fails at once with one line.
    bool OpenWindow();
    int RunWindowed();
    void CloseWindow();

    MotoOptions options_;
    int commitHook_ = 0;
    std::unique_ptr<engine::Desktop> desktop_;
};

} // namespace moto
