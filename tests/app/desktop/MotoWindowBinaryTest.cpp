// The game binary's windowed side: without a display it says so in one line and exits 1; on a display it
// opens the demo, answers its script and saves a screenshot of the window.
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/support/MotoProcess.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using Outcome = testsupport::MotoOutcome;

// Each test runs the game as a separate process through Run and judges it by its exit code, its
// two output streams and the files it leaves. Those files, such as screenshots and controls files,
// live in one scratch directory that is emptied before each test and deleted after it. A test that
// needs a window starts its own virtual display first and keeps it alive until the game has
// exited.
class MotoWindowBinary : public testing::Test {
protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // share the name, so the directory is cleared first.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("moto-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game with a script on standard input; `display` empty runs it with no display at all.
    Outcome Run(const std::vector<std::string>& args, const std::string& input, const std::string& display,
                const std::string& configHome = "") {
        // An empty string stands for a variable that is absent, which is not the same as one set
        // to nothing.
        auto valueOrUnset = [](const std::string& v) { return v.empty() ? std::nullopt : std::optional(v); };
        // Wayland and a preset SDL driver are cleared too, or the developer's own desktop could
        // supply a window when DISPLAY is unset.
        return testsupport::RunMoto(dir, args, input,
                                    {{"WAYLAND_DISPLAY", std::nullopt},
                                     {"SDL_VIDEODRIVER", std::nullopt},
                                     {"DISPLAY", valueOrUnset(display)},
                                     {"SDL_AUDIODRIVER", "dummy"},
                                     {"XDG_CONFIG_HOME", valueOrUnset(configHome)},
                                     // The OpenGL driver's own allocations at exit are not the game's;
                                     // the in-process window tests check the game's leaks.
                                     {"ASAN_OPTIONS", "detect_leaks=0"}});
    }
    fs::path dir;
};

TEST_F(MotoWindowBinary, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
    Outcome o = Run({"--memory-save"}, "", "");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(MotoWindowBinary, OnADisplayItOpensTheDemoAndSavesAScreenshot) {
    rendertest::XvfbDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(1920, 1080, error)) << error;
    const std::string shot = (dir / "shot.png").string();
    Outcome o = Run({"--memory-save", "--width", "960", "--height", "540", "--script", "-"},
                    "frames 3\nscreenshot " + shot + "\ncall Application Quit\n", display.name());
    EXPECT_EQ(o.code, 0) << o.err;
    std::istringstream lines(o.out);
    std::string line;
    int answers = 0;
    while (std::getline(lines, line)) {
        EXPECT_NE(line.find("\"ok\":true"), std::string::npos) << line;
        ++answers;
    }
    // One answer for each of the three script lines; without this count, empty output would pass
    // the loop above.
    EXPECT_EQ(answers, 3);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(shot.c_str(), &w, &h, &n)) << o.err;
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
}

TEST_F(MotoWindowBinary, ThePlayersControlsFileRemapsTheRideAndABadOneKeepsTheDefaults) {
    rendertest::XvfbDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(1920, 1080, error)) << error;
    const fs::path config = dir / "config";
    fs::create_directories(config / "moto");
    // Each call starts a new process, so the controls file is read afresh and no key stays held
    // from the call before.
    auto gasAfter = [&](const char* key) {
        Outcome o = Run(
            {"--memory-save", "--width", "640", "--height", "360", "--scene", "TestTrack", "--script", "-"},
            std::string("key down ") + key + "\nframes 3\nget TheManager vehicleController.gasInput\n" +
                "call Application Quit\n",
            display.name(), config.string());
        EXPECT_EQ(o.code, 0) << o.err;
        // The closing brace is part of the match, so a partial value such as 1.05 does not count
        // as full gas.
        bool full = o.out.find("\"value\":1.0}") != std::string::npos ||
                    o.out.find("\"value\":1}") != std::string::npos;
        return std::make_pair(full, o.err);
    };
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(config / "moto" / "input.json") << R"({ // J for gas
        "actions": {"gas": {"keys": ["J"]}}})";
    EXPECT_TRUE(gasAfter("J").first) << "J gives gas";
    EXPECT_FALSE(gasAfter("W").first) << "W no longer does";
    // Opening the file again truncates it, so the J mapping is gone and W can work only through
    // the defaults.
    std::ofstream(config / "moto" / "input.json") << R"({"actions": {"gas": {"keys": ["Nope"]}}})";
    auto [gas, err] = gasAfter("W");
    EXPECT_TRUE(gas) << "a bad file leaves the default controls";
    EXPECT_NE(err.find("input.json"), std::string::npos) << "and says which file: " << err;
}

} // namespace
