// The real moto executable driven by scripts: every answer is one JSON line with the documented
// members, a seeded run repeats exactly, saves outlive the process, and bad command lines exit as promised.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/desktop/XvfbDisplay.h"
#include "tests/support/MotoProcess.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

using Outcome = testsupport::MotoOutcome;

// Fixture that gives a test its own folder, starts moto through Run and hands back exit code,
// output and error text for checking. RunScript is the shortcut for headless scripts with nothing
// saved to disk; tests about saves, windows or bad options call Run directly, because they need a
// different set of options. State passes between two runs of one test only through files under
// dir.
class MotoBinary : public testing::Test {
protected:
    // The process id and the test name together keep test programs running side by side out of
    // each other's folders. The folder is removed before it is created because process ids get
    // reused, and a save left by an aborted run would change the results.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("moto-binary-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs moto with `args`, the script on standard input and extra environment variables.
    Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
                const std::map<std::string, std::optional<std::string>>& env = {}) {
        return testsupport::RunMoto(dir, args, input, env);
    }
    // The extra options go after the fixed ones, so "-" stays the value of --script. The save is
    // kept in memory, so scripts run one after another in a test start without each other's prefs.
    Outcome RunScript(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--memory-save", "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args, script);
    }
    // Finds the hash by its shape, a string value of 16 characters, and keeps the last one, so
    // answers to earlier commands don't matter. With no such answer it returns an empty string,
    // which callers have to rule out before they compare two hashes.
    static std::string HashOf(const Outcome& o) {
        std::string hash;
        for (const std::string& line : o.Lines()) {
            // With exceptions off, a line that isn't JSON parses to a discarded value, which fails
            // is_object() and is skipped.
            json j = json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("value") && j["value"].is_string() &&
                j["value"].get<std::string>().size() == 16)
                hash = j["value"];
        }
        return hash;
    }

    fs::path dir;
};

// One script over the sandbox with every kind of command, each with the members its answer documents.
const char* kSandboxScript = R"(# the sandbox, seeded
load Sandbox
get SandboxSpinner speed
set SandboxSpinner speed 45
call SandboxSpinner Boost 2
get SandboxSpinner wobble.amplitude
get SandboxSpinner scatter.placed
get SandboxScatter boxesPlaced
get /Boxes/Box1:Transform localPosition
prefs set int Coins 250
prefs set string CarID 010
prefs get int Coins
prefs has CarID
prefs dump
frames 30
seconds 0.5
time
object /Spinner
object Parked
object /Nowhere
hash
warp 9
)";

// Answers are matched to commands by position: entry i of the table and answers[i] both belong to
// the i-th command, counted from 0 without the comment line. Adding a command to the script means
// adding a table row and shifting the indexes below it.
TEST_F(MotoBinary, SandboxScriptAnswersOneJsonObjectPerCommand) {
    Outcome o = RunScript(kSandboxScript, {"--seed", "7"});
    ASSERT_EQ(o.code, 0) << o.err;
    std::vector<std::string> lines = o.Lines();
    // The count has to stop the test when it is wrong: a longer output would index past the end of
    // the table, a shorter one past the end of the answers.
    ASSERT_EQ(lines.size(), 21u) << o.out; // one answer per command, none for the comment

    // What one answer must look like. ok defaults to true, so only the row for the unknown command
    // spells it out.
    struct Expect {
        std::vector<std::string> members; // besides "ok"
        json ok = true;
    };
    const Expect expected[] = {
        {{"scene"}}, // load
        {{"value"}},
        {{}},
        {{"result"}}, // get, set, call
        {{"value"}},
        {{"value"}},
        {{"value"}},
        {{"value"}},
        {{}},
        {{}},
        {{"value"}},
        {{"value"}},
        {{"value"}}, // prefs
        {{"frame", "time", "realtime"}},
        {{"frame", "time", "realtime"}},
        {{"time", "realtime", "timeScale", "frame"}},
        {{"exists", "active", "activeSelf", "position", "localPosition", "rotation", "scale"}},
        {{"exists", "active", "activeSelf", "position", "localPosition", "rotation", "scale"}},
        {{"exists"}},
        {{"value"}},        // hash
        {{"error"}, false}, // an unknown command
    };
    std::vector<json> answers;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Puts the raw answer into the message of a failure inside this loop, which otherwise
        // would not say which command it came from.
        SCOPED_TRACE(lines[i]);
        json j = json::parse(lines[i], nullptr, false);
        ASSERT_TRUE(j.is_object());
        ASSERT_TRUE(j.contains("ok"));
        EXPECT_EQ(j["ok"], expected[i].ok);
        std::vector<std::string> members;
        for (auto& [key, value] : j.items())
            if (key != "ok") members.push_back(key);
        // The order of members is free, but the set must match exactly: an undocumented extra
        // member fails just as a missing one does.
        EXPECT_THAT(members, testing::UnorderedElementsAreArray(expected[i].members));
        answers.push_back(j);
    }
    EXPECT_EQ(answers[0]["scene"], "Sandbox");
    // This answer was given before the script set the speed to 45. The call's result below comes
    // after it, and its 90 matches 45 times the argument 2.
    EXPECT_EQ(answers[1]["value"], 90);
    EXPECT_EQ(answers[3]["result"], 90);
    EXPECT_EQ(answers[4]["value"], 0.25);
    EXPECT_EQ(answers[5]["value"], 4);
    EXPECT_EQ(answers[10]["value"], 250);
    EXPECT_EQ(answers[11]["value"], true);
    // JSON comparison respects types: CarID must come back as the string "010" with its leading
    // zero, not as the number 10, while Coins stays a number.
    EXPECT_EQ(answers[12]["value"], (json{{"CarID", "010"}, {"Coins", 250}}));
    EXPECT_EQ(answers[14]["frame"], answers[13]["frame"].get<int>() + 30); // 0.5 s of 1/60 s frames
    // Asking for the time must not advance the game, so the frame equals the one where "seconds"
    // ended.
    EXPECT_EQ(answers[15]["frame"], answers[14]["frame"]);
    EXPECT_EQ(answers[16]["exists"], true);
    // An inactive object is still found and described in full.
    EXPECT_EQ(answers[17]["active"], false);
    // A missing object is a valid answer, ok with exists false, rather than a failed command.
    EXPECT_EQ(answers[18]["exists"], false);
    EXPECT_THAT(answers[19]["value"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(answers[20]["error"], "unknown command \"warp\"");
    EXPECT_THAT(o.err, testing::Not(HasSubstr("{\"ok\""))); // answers only on standard output
}

// Compares complete runs in separate processes. At the default 1/60 s the script covers 20 frames
// plus 0.25 s, another 15, with a method call between them, so the hash depends on both ways of
// advancing time and on a changed scene.
TEST_F(MotoBinary, TheSameSeedGivesTheSameHash) {
    const std::string script = "load Sandbox\nframes 20\ncall SandboxSpinner Reverse\nseconds 0.25\nhash\n";
    const std::string first = HashOf(RunScript(script, {"--seed", "42"}));
    // HashOf gives an empty string when there is no hash, and two empty strings would count as
    // equal below, so the length is checked first.
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(HashOf(RunScript(script, {"--seed", "42"})), first);
    // The seed reaches the scene: another seed scatters the boxes elsewhere.
    EXPECT_NE(HashOf(RunScript(script, {"--seed", "43"})), first);
    // And the frame time is part of the run.
    EXPECT_NE(HashOf(RunScript(script, {"--seed", "42", "--dt", "0.02"})), first);
}

// The middle command fails. Without --strict the script goes on, gives three answers and exits
// with 0. With it, the failed answer is still printed, the third command isn't run, and the exit
// code is 1.
TEST_F(MotoBinary, StrictStopsAtTheFirstFailedCommand) {
    const std::string script = "time\nget SandboxSpinner nothing\ntime\n";
    Outcome relaxed = RunScript(script);
    EXPECT_EQ(relaxed.code, 0);
    EXPECT_EQ(relaxed.Lines().size(), 3u);
    Outcome strict = RunScript(script, {"--strict"});
    EXPECT_EQ(strict.code, 1);
    ASSERT_EQ(strict.Lines().size(), 2u);
    EXPECT_THAT(strict.Lines()[1], HasSubstr("\"ok\":false"));
}

TEST_F(MotoBinary, SavesOutliveTheProcess) {
    const std::string save = (dir / "save.db").string();
    // Each Run is a process of its own, so the file at `save` is the only thing that can carry the
    // values to the next one.
    ASSERT_EQ(Run({"--headless", "--save", save, "--script", "-"},
                  "prefs set int Coins 77\nprefs set string CarID 010\n")
                  .code,
              0);
    Outcome again =
        Run({"--headless", "--save", save, "--script", "-"}, "prefs get int Coins\nprefs get string CarID\n");
    ASSERT_EQ(again.code, 0) << again.err;
    // Whole lines are compared, which also fixes the spacing and order of members and keeps 77 a
    // number and "010" a string.
    EXPECT_THAT(again.Lines(),
                testing::ElementsAre(R"({"ok":true,"value":77})", R"({"ok":true,"value":"010"})"));

    // Without --save the store lives under $XDG_DATA_HOME/moto.
    const fs::path data = dir / "data";
    // Pointing XDG_DATA_HOME into the test folder keeps the run away from the real save of whoever
    // runs the tests.
    EXPECT_EQ(
        Run({"--headless", "--script", "-"}, "prefs set int Coins 1\n", {{"XDG_DATA_HOME", data.string()}})
            .code,
        0);
    EXPECT_TRUE(fs::exists(data / "moto" / "save.db"));
}

// Without --script the output is a summary for people, not JSON, so the test looks for phrases in
// it.
TEST_F(MotoBinary, WithoutAScriptItRunsTheSandboxAndSaysWhatHappened) {
    Outcome o = Run({"--headless", "--scene", "Sandbox", "--memory-save", "--seconds", "1"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_THAT(o.out, HasSubstr("Sandbox"));
    EXPECT_THAT(o.out, HasSubstr("62 frames")); // two to load and start, then 60 of 1/60 s
    EXPECT_THAT(o.out, HasSubstr("Spinner: turned"));
    EXPECT_THAT(o.out, HasSubstr("scattered 4 boxes"));
}

// Exit code 2 means the command line itself was wrong; 1 means it was understood but the content
// folder or script it named could not be used. Messages about failures go to standard error, and
// the help that was asked for goes to standard output with code 0.
TEST_F(MotoBinary, BadCommandLinesAndContentExitAsPromised) {
    Outcome unknown = Run({"--fly"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_THAT(unknown.err, HasSubstr("unknown option --fly"));
    EXPECT_THAT(unknown.err, HasSubstr("usage: moto"));
    // In order: a zero step, a step that isn't a number, a negative seed, an option without its
    // value, a value given to a switch, and two save options that exclude each other.
    for (std::vector<std::string> args : {std::vector<std::string>{"--dt", "0"},
                                          {"--dt", "fast"},
                                          {"--seed", "-1"},
                                          {"--script"},
                                          {"--headless=yes"},
                                          {"--save", "x.db", "--memory-save"}}) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(Run(args).code, 2);
    }

    Outcome help = Run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--script FILE|-"));

    // A missing content folder is one clear line.
    Outcome noContent = Run({"--headless", "--memory-save", "--content", (dir / "nowhere").string()});
    EXPECT_EQ(noContent.code, 1);
    EXPECT_EQ(std::count(noContent.err.begin(), noContent.err.end(), '\n'), 1) << noContent.err;
    EXPECT_THAT(noContent.err, HasSubstr((dir / "nowhere").string()));
    EXPECT_TRUE(noContent.out.empty());

    // Bad content at start shows the error, naming the file and the pointer, and the game does not run.
    fs::create_directories(dir / "content" / "Scenes");
    // Without the recursive option this copies the files directly inside Input, but no subfolders.
    // The scene written next is then the only faulty content in the folder.
    fs::copy(fs::path(MOTO_CONTENT_DIR) / "Input", dir / "content" / "Input"); // the game's controls
    // The unnamed stream closes at the end of the statement, so the file is complete before moto
    // reads it. The scale has two numbers, and the expected pointer leads to exactly that member
    // of the first object. No --scene is given below, so this also relies on Sandbox being the
    // scene that starts.
    std::ofstream(dir / "content" / "Scenes" / "Sandbox.json")
        << R"({"objects": [{"name": "A", "scale": [1, 2]}]})";
    Outcome bad = Run({"--headless", "--memory-save", "--content", (dir / "content").string()});
    EXPECT_NE(bad.code, 0);
    EXPECT_THAT(bad.err, HasSubstr("Sandbox.json: /objects/0/scale"));
    EXPECT_TRUE(bad.out.empty()) << bad.out;

    Outcome noScript = Run({"--headless", "--memory-save", "--script", (dir / "none.txt").string()});
    EXPECT_EQ(noScript.code, 1);
    EXPECT_THAT(noScript.err, HasSubstr("none.txt"));
}

// Only the first prefs command and quit are answered. The later set to 1 must not reach the save,
// which the second process confirms by reading 77, and "fly" must not be reported as unknown.
TEST_F(MotoBinary, QuitAnswersCommitsTheSaveAndEndsTheRun) {
    const std::string save = (dir / "save.db").string();
    Outcome o = Run({"--headless", "--save", save, "--script", "-"},
                    "prefs set int Coins 77\nquit\nprefs set int Coins 1\nfly\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_THAT(o.Lines(), testing::ElementsAre(R"({"ok":true})", R"({"ok":true})"));
    Outcome again = Run({"--headless", "--save", save, "--script", "-"}, "prefs get int Coins\n");
    // "fly" would give a strict run exit code 1, so 0 shows that it wasn't reached.
    EXPECT_THAT(again.Lines(), testing::ElementsAre(R"({"ok":true,"value":77})"));
    // Strict runs end there too, with the same code.
    EXPECT_EQ(RunScript("time\nquit\nfly\n", {"--strict"}).code, 0);
}

TEST_F(MotoBinary, AWindowedRunEndsAtQuit) {
    // Stays in scope until the test ends, so the virtual screen outlives the moto process drawing
    // on it.
    rendertest::XvfbDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(640, 480, error)) << error;
    std::ofstream(dir / "script.txt") << "frames 3\nquit\n";
    // There is no --headless here, so a real window opens. DISPLAY leads to the virtual screen; a
    // Wayland session or video driver chosen in the caller's environment could send the window
    // elsewhere, hence the two entries without a value. The dummy audio driver avoids needing a
    // sound device, and the config folder stays inside the test folder.
    Outcome o = Run(
        {"--memory-save", "--width", "320", "--height", "240", "--script", (dir / "script.txt").string()}, "",
        {{"WAYLAND_DISPLAY", std::nullopt},
         {"SDL_VIDEODRIVER", std::nullopt},
         {"DISPLAY", display.name()},
         {"SDL_AUDIODRIVER", "dummy"},
         {"XDG_CONFIG_HOME", (dir / "config").string()},
         {"ASAN_OPTIONS", "detect_leaks=0"}}); // the OpenGL driver's allocations at exit
    EXPECT_EQ(o.code, 0) << o.err;
    ASSERT_EQ(o.Lines().size(), 2u) << o.out;
    EXPECT_THAT(o.Lines()[0], HasSubstr("\"ok\":true"));
    EXPECT_EQ(o.Lines()[1], R"({"ok":true})");
}

// A copy of the game's content with one fault in the starter motorcycle: the test track still loads,
// but `load` says what could not be built, once, and the log says it once.
TEST_F(MotoBinary, ALoadWhoseMotorcycleCannotBeBuiltFailsNamingWhy) {
    // One fault, made by replacing a piece of text in a content file, and the words the answer to
    // `load` must contain because of it.
    struct Case {
        const char* what;
        const char* file;    // under the content folder
        const char* replace; // this text...
        const char* with;    // ...by this
        const char* error;   // part of the answer
    };
    const Case cases[] = {
        {"a missing template", "CarPrefabs/010_Car.json", "\"template\": \"CarPartsSimple/010_PartsSimple\"",
         "\"template\": \"CarPartsSimple/Gone\"", "/template: no template \"CarPartsSimple/Gone\""},
        {"a template loop", "CarPartsSimple/010_PartsSimple.json", "\"name\": \"010_PartsSimple\",",
         "\"name\": \"010_PartsSimple\", \"template\": \"CarPrefabs/010_Car\",", "contains itself"},
        {"a missing sound", "CarPrefabs/010_Car.json", "\"clip\": \"Sounds/Engine\"",
         "\"clip\": \"Sounds/Gone\"", "no AudioClip \"Sounds/Gone\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path content = dir / "content";
        // Starts from a fresh copy each time, so the fault of one case can't show up in the next.
        fs::remove_all(content);
        fs::copy(MOTO_CONTENT_DIR, content, fs::copy_options::recursive);
        std::string text;
        {
            // The inner block closes the reader before the same file is opened again for writing.
            std::ifstream in(content / c.file);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const size_t at = text.find(c.replace);
        // If the game's content changes and the text is gone, the test stops here and says which
        // text, where replacing at npos would only throw.
        ASSERT_NE(at, std::string::npos) << c.replace << " in " << c.file;
        text.replace(at, std::string(c.replace).size(), c.with);
        std::ofstream(content / c.file) << text;

        Outcome o = RunScript("load TestTrack\nobject /Arena\n", {"--content", content.string()});
        // The failed load doesn't change the exit code, because the script runs without --strict.
        EXPECT_EQ(o.code, 0) << o.err;
        ASSERT_EQ(o.Lines().size(), 2u) << o.out;
        json answer = json::parse(o.Lines()[0], nullptr, false);
        EXPECT_EQ(answer["ok"], false) << o.Lines()[0];
        const std::string error = answer.value("error", "");
        EXPECT_THAT(error, HasSubstr("scene \"TestTrack\" loaded with errors: "));
        EXPECT_THAT(error, HasSubstr(c.error));
        // First and last position being equal means there is no second occurrence; with the check
        // above, the reason appears exactly once.
        EXPECT_EQ(error.find(c.error), error.rfind(c.error)) << "named once: " << error;
        // Written once to the log, too.
        EXPECT_EQ(o.err.find(c.error), o.err.rfind(c.error)) << o.err;
        EXPECT_THAT(o.Lines()[1], HasSubstr("\"exists\":true")); // the rest of the scene is there
    }
}

} // namespace
