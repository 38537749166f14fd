// The mapping table: the game's own document defines the actions, the player's settings file rebinds
// them, and bad documents change nothing.
#include "engine/input/InputMap.h"
#include "tests/engine/input/TestControls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Feeds JSON text to InputMap and checks the keys, gamepad bindings, sensitivities and tilt
// actions that result. Define fills a new table, Overlay changes one that already has its actions,
// and Load overlays a file on given defaults. A refused document gives false from Overlay, or an
// error text from Load, with the path to the bad value. KeysOf returns an empty list for an
// unknown action as well as for one without keys, so tests that care about the difference ask
// Find.
std::vector<Key> KeysOf(const InputMap& m, const char* action) {
    const InputBinding* b = m.Find(action);
    return b ? b->keys : std::vector<Key>{};
}

// Gives each test a new temporary folder and removes it with all its content afterwards, so no
// settings file carries over from one test to the next.
class SettingsFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "moto-input-XXXXXX").string();
        // mkdtemp replaces the trailing X's in place, so it needs a writable buffer, and pattern
        // holds the real folder name only after the call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string File(const std::string& text) const {
        std::string path = (folder / InputMap::kSettingsFile).string();
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path folder;
};

} // namespace

TEST(InputMap, TheGamesDocumentDefinesActionsAndAPlayersOnlyRebindsThem) {
    InputMap m;
    std::string error;
    ASSERT_TRUE(InputMap::Define(R"({"actions": {"jump": {"keys": ["J"]}, "duck": {"gamepad": ["B"]}},
                                     "tilt": {"left": "duck"}})",
                                 m, error))
        << error;
    EXPECT_EQ(KeysOf(m, "jump"), std::vector<Key>{Key::J});
    // Asserted first because the lines below dereference the result. An action bound only to a
    // gamepad exists all the same, with no keys.
    ASSERT_TRUE(m.Find("duck"));
    EXPECT_TRUE(m.Find("duck")->keys.empty());
    EXPECT_EQ(m.Find("duck")->gamepad.size(), 1u);
    EXPECT_EQ(m.tiltLeftAction, "duck");
    // Only "left" was given, and the side left out stays empty rather than taking the same action.
    EXPECT_EQ(m.tiltRightAction, "");
    // The player's file may rebind "jump" but not bring an action of its own.
    EXPECT_TRUE(InputMap::Overlay(R"({"actions": {"jump": {"keys": ["K"]}}})", m, error)) << error;
    EXPECT_EQ(KeysOf(m, "jump"), std::vector<Key>{Key::K});
    EXPECT_FALSE(InputMap::Overlay(R"({"actions": {"fly": {"keys": ["F"]}}})", m, error));
    EXPECT_NE(error.find("/actions/fly: unknown action"), std::string::npos) << error;
    EXPECT_FALSE(m.Find("fly"));
}

TEST(InputMap, WrittenSettingsReadBackToTheSameTable) {
    InputMap changed = inputtest::TestControls();
    changed.actions["gas"].gamepad = {{true, GamepadButton::A, GamepadAxis::LeftY, -1}};
    changed.actions["console"].keys = {Key::F1};
    changed.steeringSensitivity = {0.5f, 1.5f, 2, 0.75f};
    changed.deadZone = 0.1f;
    changed.tiltRightAction = "gas";
    // Over a table with nothing bound, so every binding has to come from the text.
    InputMap read = inputtest::TestControls();
    // Only the bindings are emptied. The names have to stay, because Overlay refuses an action the
    // table does not know.
    for (auto& [name, b] : read.actions)
        b = {};
    std::string error;
    ASSERT_TRUE(InputMap::Overlay(changed.ToJson(), read, error)) << error;
    for (auto& [name, b] : changed.actions) {
        EXPECT_EQ(read.actions[name].keys, b.keys) << name;
        EXPECT_EQ(read.actions[name].gamepad, b.gamepad) << name;
    }
    EXPECT_EQ(read.steeringSensitivity.gamepad, 1.5f);
    EXPECT_EQ(read.steeringSensitivity.touch, 0.75f);
    // Compared exactly, so the written text must carry enough digits for 0.1f to come back as the
    // same float.
    EXPECT_EQ(read.deadZone, 0.1f);
    EXPECT_EQ(read.tiltRightAction, "gas");
}

TEST(InputMap, APartialFileChangesOnlyWhatItNames) {
    InputMap m = inputtest::TestControls();
    std::string error;
    ASSERT_TRUE(InputMap::Overlay(R"({
        // comments are fine in a file people edit by hand
        "actions": {"gas": {"keys": ["Space", "up"]}},
        "steeringSensitivity": {"gamepad": 0.5}
    })",
                                  m, error))
        << error;
    // A named list replaces the old one instead of adding to it: W and Up become Space and Up. The
    // lower-case "up" is accepted as well.
    EXPECT_EQ(KeysOf(m, "gas"), (std::vector<Key>{Key::Space, Key::Up}));
    // Within one action, keys and gamepad are separate: naming the first leaves the second alone.
    EXPECT_EQ(m.Find("gas")->gamepad, inputtest::TestControls().Find("gas")->gamepad);
    EXPECT_EQ(KeysOf(m, "brake"), (std::vector<Key>{Key::S, Key::Down}));
    EXPECT_EQ(m.steeringSensitivity.gamepad, 0.5f);
    // Devices are separate too, so setting the gamepad's factor keeps the keyboard's at 1.
    EXPECT_EQ(m.steeringSensitivity.keyboard, 1);
}

TEST(InputMap, ABadDocumentNamesWhereAndChangesNothing) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Each error is a fragment looked for anywhere in the message, so a row may give just its
    // beginning. Array positions in the paths count from 0: "Turbo" is the second key and is
    // reported as keys/1. The row with 100000 nested arrays must be refused at the depth limit,
    // since a parser that recursed all the way could run out of stack.
    const Case cases[] = {
        {"{", "not a JSON document"},
        {R"({"deadZone": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "not a JSON document: arrays and objects nested deeper than 128 levels"},
        {"[1]", "expected an object"},
        {R"({"actions": {"fly": {"keys": ["W"]}}})", "/actions/fly: unknown action"},
        {R"({"actions": {"gas": {"keys": ["W", "Turbo"]}}})", "/actions/gas/keys/1: unknown key \"Turbo\""},
        {R"({"actions": {"gas": {"keys": "W"}}})", "/actions/gas/keys: expected an array"},
        {R"({"actions": {"gas": {"gamepad": ["LeftZ+"]}}})", "/actions/gas/gamepad/0: unknown gamepad"},
        {R"({"actions": {"gas": {"mouse": []}}})", "/actions/gas/mouse: unknown field"},
        {R"({"steeringSensitivity": {"wheel": 1}})", "/steeringSensitivity/wheel: unknown device"},
        {R"({"steeringSensitivity": {"gamepad": -1}})",
         "/steeringSensitivity/gamepad: expected a number from"},
        {R"({"deadZone": "small"})", "/deadZone: expected a number"},
        {R"({"bindings": {}})", "/bindings: unknown field"},
        {R"({"tilt": {"left": "fly"}})", "/tilt/left: unknown action \"fly\""},
        {R"({"tilt": {"up": "gas"}})", "/tilt/up: unknown field"},
        {R"({"tilt": "steerLeft"})", "/tilt: expected an object"},
    };
    for (const Case& c : cases) {
        // A good part before the bad one must not stick either.
        InputMap m = inputtest::TestControls();
        std::string error;
        std::string text = c.text;
        EXPECT_FALSE(InputMap::Overlay(text, m, error)) << text;
        EXPECT_NE(error.find(c.error), std::string::npos) << text << " -> " << error;
        // In the "Turbo" row the valid W is read before the bad key. Finding W and Up here shows
        // that the half-read list was not stored.
        EXPECT_EQ(KeysOf(m, "gas"), (std::vector<Key>{Key::W, Key::Up})) << text;
    }
    InputMap m = inputtest::TestControls();
    std::string error;
    // The dead zone is valid and comes first, yet it must not be applied: values take effect only
    // once the whole document has been accepted.
    EXPECT_FALSE(InputMap::Overlay(R"({"deadZone": 0.5, "actions": {"gas": {"keys": ["Nope"]}}})", m, error));
    EXPECT_EQ(m.deadZone, inputtest::TestControls().deadZone);
}

TEST_F(SettingsFolder, LoadGivesTheDefaultsForAMissingOrBadFileAndSaveReadsBack) {
    // Starts with old text to show that Load clears it. A missing file is no error and simply
    // gives the defaults.
    std::string error = "stale";
    InputMap m = InputMap::Load((folder / "none.json").string(), inputtest::TestControls(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(KeysOf(m, "pause"), (std::vector<Key>{Key::Escape, Key::P}));

    std::string bad = File(R"({"actions": {"pause": {"keys": ["Pause"]}}})");
    m = InputMap::Load(bad, inputtest::TestControls(), error);
    // Load puts the file's path before the place inside the document, so the message tells which
    // file to mend.
    EXPECT_NE(error.find(bad + ": /actions/pause/keys/0"), std::string::npos) << error;
    EXPECT_EQ(KeysOf(m, "pause"), (std::vector<Key>{Key::Escape, Key::P}));

    m.actions["pause"].keys = {Key::F10};
    // Saves over the bad file, so the Load after it can succeed only if the old content was
    // replaced as a whole.
    ASSERT_TRUE(m.Save(bad, error)) << error;
    InputMap back = InputMap::Load(bad, inputtest::TestControls(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(KeysOf(back, "pause"), std::vector<Key>{Key::F10});
    // No temporary copy may stay beside the settings once Save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(bad + ".tmp"));
}
