// The mapping table: the desktop defaults, the player's settings file over them, and bad files.
#include "engine/input/InputMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

std::vector<Key> KeysOf(const InputMap& m, const char* action) {
    const InputBinding* b = m.Find(action);
    return b ? b->keys : std::vector<Key>{};
}

class SettingsFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "moto-input-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string File(const std::string& text) const {
        std::string path = (folder / InputMap::kSettingsFile).string();
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path folder;
};

} // namespace

TEST(InputMap, DefaultsAreTheDesktopControls) {
    using K = Key;
    InputMap m = InputMap::Defaults();
    struct Row {
        const char* action;
        std::vector<Key> keys;
    };
    const Row rows[] = {
        {"gas", {K::W, K::Up}},
        {"brake", {K::S, K::Down}},
        {"steerLeft", {K::A, K::Left}},
        {"steerRight", {K::D, K::Right}},
        {"handbrake", {K::Space}},
        {"nitrous", {K::Shift}},
        {"camera", {K::C}},
        {"headlights", {K::H}},
        {"reset", {K::R}},
        {"gearDown", {K::Q}},
        {"gearUp", {K::E}},
        {"pause", {K::Escape, K::P}},
        {"screenshot", {K::F9}},
        {"console", {K::Backquote}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(KeysOf(m, r.action), r.keys) << r.action;
    EXPECT_EQ(m.actions.size(), std::size(rows));
}

TEST(InputMap, WrittenSettingsReadBackToTheSameTable) {
    InputMap changed = InputMap::Defaults();
    changed.actions["gas"].gamepad = {{true, GamepadButton::A, GamepadAxis::LeftY, -1}};
    changed.actions["console"].keys = {Key::F1};
    changed.steeringSensitivity = {0.5f, 1.5f, 2, 0.75f};
    changed.deadZone = 0.1f;
    // Over a table with nothing bound, so every binding has to come from the text.
    InputMap read = InputMap::Defaults();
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
    EXPECT_EQ(read.deadZone, 0.1f);
}

TEST(InputMap, APartialFileChangesOnlyWhatItNames) {
    InputMap m = InputMap::Defaults();
    std::string error;
    ASSERT_TRUE(InputMap::Overlay(R"({
        // comments are fine in a file people edit by hand
        "actions": {"gas": {"keys": ["Space", "up"]}},
        "steeringSensitivity": {"gamepad": 0.5}
    })",
                                  m, error))
        << error;
    EXPECT_EQ(KeysOf(m, "gas"), (std::vector<Key>{Key::Space, Key::Up}));
    EXPECT_EQ(m.Find("gas")->gamepad, InputMap::Defaults().Find("gas")->gamepad);
    EXPECT_EQ(KeysOf(m, "brake"), (std::vector<Key>{Key::S, Key::Down}));
    EXPECT_EQ(m.steeringSensitivity.gamepad, 0.5f);
    EXPECT_EQ(m.steeringSensitivity.keyboard, 1);
}

TEST(InputMap, ABadDocumentNamesWhereAndChangesNothing) {
    struct Case {
        std::string text;
        const char* error;
    };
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
    };
    for (const Case& c : cases) {
        // A good part before the bad one must not stick either.
        InputMap m = InputMap::Defaults();
        std::string error;
        std::string text = c.text;
        EXPECT_FALSE(InputMap::Overlay(text, m, error)) << text;
        EXPECT_NE(error.find(c.error), std::string::npos) << text << " -> " << error;
        EXPECT_EQ(KeysOf(m, "gas"), (std::vector<Key>{Key::W, Key::Up})) << text;
    }
    InputMap m = InputMap::Defaults();
    std::string error;
    EXPECT_FALSE(InputMap::Overlay(R"({"deadZone": 0.5, "actions": {"gas": {"keys": ["Nope"]}}})", m, error));
    EXPECT_EQ(m.deadZone, InputMap::Defaults().deadZone);
}

TEST_F(SettingsFolder, LoadGivesTheDefaultsForAMissingOrBadFileAndSaveReadsBack) {
    std::string error = "stale";
    InputMap m = InputMap::Load((folder / "none.json").string(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(KeysOf(m, "pause"), (std::vector<Key>{Key::Escape, Key::P}));

    std::string bad = File(R"({"actions": {"pause": {"keys": ["Pause"]}}})");
    m = InputMap::Load(bad, error);
    EXPECT_NE(error.find(bad + ": /actions/pause/keys/0"), std::string::npos) << error;
    EXPECT_EQ(KeysOf(m, "pause"), (std::vector<Key>{Key::Escape, Key::P}));

    m.actions["pause"].keys = {Key::F10};
    ASSERT_TRUE(m.Save(bad, error)) << error;
    InputMap back = InputMap::Load(bad, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(KeysOf(back, "pause"), std::vector<Key>{Key::F10});
    EXPECT_FALSE(std::filesystem::exists(bad + ".tmp"));
}
