// The game's controls in content: the desktop controls the README lists, the steering keys tilting the
// emulated acceleration, the README's example of a player's file, and a broken controls file refused.
#include "app/types/GameControls.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Loads control tables through `app::LoadGameControls` and inspects the `InputMap` that `Input`
// ends up with. One test reads the real content and lays a player's override on a copy of it; the
// other swaps the content root for a temporary folder holding bad files. The input map, the
// resource root and the cache are static, so they are reset around each test. `KeysOf` lets the
// checks compare an action's keys without handling a missing action.
class GameControls : public testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Resources::Clear();
        Resources::SetRoot(MOTO_CONTENT_DIR);
    }
    void TearDown() override {
        Input::Reset();
        Resources::Clear();
    }
    static std::vector<Key> KeysOf(const InputMap& m, const char* action) {
        const InputBinding* b = m.Find(action);
        // An unknown action gives an empty list, so the comparison fails with a readable message
        // instead of following a null pointer.
        return b ? b->keys : std::vector<Key>{};
    }
};

} // namespace

TEST_F(GameControls, TheContentGivesTheDesktopControls) {
    std::string error;
    ASSERT_TRUE(app::LoadGameControls(error)) << error;
    const InputMap& m = Input::map();
    using K = Key;
    struct Row {
        const char* action;
        std::vector<Key> keys;
        const char* firstPad; // null: no gamepad control
    };
    // Keys are compared as whole lists, so order matters; for the gamepad only the first control
    // is named.
    const Row rows[] = {
        {"gas", {K::W, K::Up}, "RightTrigger"},
        {"brake", {K::S, K::Down}, "LeftTrigger"},
        {"steerLeft", {K::A, K::Left}, "LeftX-"},
        {"steerRight", {K::D, K::Right}, "LeftX+"},
        {"handbrake", {K::Space}, "B"},
        {"nitrous", {K::Shift}, "A"},
        {"camera", {K::C}, "Y"},
        {"headlights", {K::H}, "DPadUp"},
        {"reset", {K::R}, "Back"},
        {"gearDown", {K::Q}, "LeftShoulder"},
        {"gearUp", {K::E}, "RightShoulder"},
        {"pause", {K::Escape, K::P}, "Start"},
        {"screenshot", {K::F9}, nullptr},
        {"console", {K::Backquote}, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        EXPECT_EQ(KeysOf(m, r.action), r.keys);
        const InputBinding* b = m.Find(r.action);
        // Has to stop the test here, since the binding is dereferenced just below.
        ASSERT_TRUE(b);
        if (r.firstPad) {
            ASSERT_FALSE(b->gamepad.empty());
            EXPECT_EQ(b->gamepad[0].Name(), r.firstPad);
        } else {
            EXPECT_TRUE(b->gamepad.empty());
        }
    }
    // The rows prove that the listed actions exist; the equal count proves there are no others.
    // Adding an action to the content therefore needs a row here.
    EXPECT_EQ(m.actions.size(), std::size(rows));
    EXPECT_EQ(m.tiltLeftAction, "steerLeft");
    EXPECT_EQ(m.tiltRightAction, "steerRight");

    // The README's example of a player's file rebinds gas and nothing else.
    InputMap player = m;
    // The overlay changes the copy `player`, leaving `m` as the table to compare against.
    ASSERT_TRUE(InputMap::Overlay(R"({"actions": {"gas": {"keys": ["J"]}}})", player, error)) << error;
    EXPECT_EQ(KeysOf(player, "gas"), std::vector<Key>{K::J});
    // Only "keys" was given for gas, so its gamepad controls must survive the override.
    EXPECT_EQ(player.Find("gas")->gamepad, m.Find("gas")->gamepad);
    EXPECT_EQ(KeysOf(player, "brake"), KeysOf(m, "brake"));
}

TEST_F(GameControls, ABrokenControlsFileIsRefusedWithItsNameAndTheTableStays) {
    // `mkdtemp` replaces the X characters in place, so the string has to be writable and holds the
    // real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "moto-controls-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Input");
    std::string file = (root / "Input" / "Controls.json").string();
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases fail at three different stages: an unknown key name, a missing asset marker, and
    // text that does not parse.
    const Case cases[] = {
        {R"({"asset": "InputControls", "actions": {"gas": {"keys": ["Turbo"]}}})",
         "Controls.json: /actions/gas/keys/0: unknown key \"Turbo\""},
        {R"({"actions": {"gas": {"keys": ["W"]}}})", "Controls.json: /asset: expected \"InputControls\""},
        {"{", "Controls.json: not a JSON document"},
    };
    Resources::SetRoot(root.string());
    InputMap before;
    // A marker action that none of the files define. If a refused load had replaced the table, it
    // would be gone.
    before.actions["keep"] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case rewrites the same file, so anything cached from the previous one has to be
        // dropped first.
        Resources::Clear();
        Resources::SetRoot(root.string());
        std::ofstream(file, std::ios::trunc) << c.text;
        Input::SetMap(before);
        std::string error;
        EXPECT_FALSE(app::LoadGameControls(error));
        // Matched as a substring, so whatever path comes before the file name does not matter.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(Input::map().Find("keep"));
    }
    // With the file gone, the same call must report that it is missing, which is a different error
    // from a file that cannot be parsed.
    std::filesystem::remove(file);
    std::string error;
    EXPECT_FALSE(app::LoadGameControls(error));
    EXPECT_NE(error.find("Input/Controls.json: no such file"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}
