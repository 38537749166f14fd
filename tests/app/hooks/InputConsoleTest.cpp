// `key down|up NAME` from the console reaches the input state at the next frame.
#include "app/hooks/InputConsole.h"
#include "engine/console/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tests/engine/input/TestControls.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Feeds `key` lines to `Console::Execute` and reads `Input` before and after
// `FrameLoop::RunFrame`, since a command only queues its change. The hooks, the control map and
// the key states are static and outlive a test, so they are cleared on both sides of it. SetUp
// clears first and installs afterwards, or the clearing would remove the hooks it needs.
class InputConsole : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        Console::ClearHooks();
        Input::Reset();
        Input::SetMap(inputtest::TestControls());
        Input::Install();
        app::InstallInputConsoleHooks();
    }
    void TearDown() override {
        Console::ClearHooks();
        FrameLoop::ClearHooks();
        Input::Reset();
        Scene::ResetAll();
    }
    nlohmann::json Run(const std::string& line) {
        return nlohmann::json::parse(console.Execute(line).value());
    }
    Console console;
};

} // namespace

TEST_F(InputConsole, KeyCommandsPressAndReleaseAtTheNextFrame) {
    EXPECT_EQ(Run("key down shift"), nlohmann::json::parse(R"({"ok":true,"key":"Shift"})"));
    // The command has already answered ok, yet no frame has run, so the key must still read as up.
    EXPECT_FALSE(Input::GetKey(Key::Shift));
    FrameLoop::RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Shift));
    EXPECT_TRUE(Input::GetAction("nitrous"));
    Run("key up Shift");
    Run("key down 1");
    FrameLoop::RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Shift));
    EXPECT_TRUE(Input::GetKey(Key::Alpha1));
}

TEST_F(InputConsole, AnUnknownKeyFailsTheCommandAndQueuesNothing) {
    nlohmann::json reply = Run("key down Turbo");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_NE(reply["error"].get<std::string>().find("unknown key \"Turbo\""), std::string::npos) << reply;
    // A key queued by mistake would show only after a frame, so one is run before looking.
    FrameLoop::RunFrame();
    EXPECT_FALSE(Input::anyKey());
}
