// F9 in the game's window with a scene that carries TakeScreenshot: one press saves one file, numbered
// after those already in the working folder.
#include "tests/app/desktop/XvfbDisplay.h"
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Plants three numbered files in a scratch folder, runs the real game there on a virtual display,
// and feeds it a script that presses F9, asks the component for its count and quits. The verdict
// comes from the exit code, the files left behind and the script's printed answer.
TEST(ScreenshotKeyTest, OnePressSavesOneFileAfterTheLastNumber) {
    rendertest::XvfbDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(1280, 720, error)) << error;
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("moto-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int i = 1; i <= 3; ++i)
        std::ofstream(dir / ("screenshot" + std::to_string(i) + ".png")) << "taken before";
    const fs::path previous = fs::current_path();
    fs::current_path(dir); // the game saves in its working folder
    auto o = testsupport::RunMoto(
        dir, {"--memory-save", "--width", "640", "--height", "360", "--scene", "PropsDemo", "--script", "-"},
        "frames 3\nkey down F9\nframes 2\nkey up F9\nframes 2\n"
        "get /Screenshots:TakeScreenshot screenshotCount\ncall Application Quit\n",
        {{"WAYLAND_DISPLAY", std::nullopt},
         {"SDL_VIDEODRIVER", std::nullopt},
         {"DISPLAY", display.name()},
         {"SDL_AUDIODRIVER", "dummy"},
         {"ASAN_OPTIONS", "detect_leaks=0"}});
    // Restored before the checks, so that the test process has left the folder when it is deleted
    // at the end.
    fs::current_path(previous);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(fs::exists(dir / "screenshot4.png")) << o.err;
    EXPECT_GT(fs::file_size(dir / "screenshot4.png"), 1000u);
    EXPECT_FALSE(fs::exists(dir / "screenshot5.png")) << "the window's key and the component saved one file";
    // The text "taken before" is 12 bytes long, so another size means the file was replaced.
    EXPECT_EQ(fs::file_size(dir / "screenshot3.png"), 12u) << "never overwritten";
    EXPECT_NE(o.out.find(R"({"ok":true,"value":4})"), std::string::npos) << o.out;
    fs::remove_all(dir);
}

} // namespace
