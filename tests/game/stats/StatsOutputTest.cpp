// What leaves the collector: the challenge figures a riding scene's status component adds, the
// navigation trail, the opt-in statistics file (written only when switched on, one JSON object a
// line) and the executable's switch for it.
#include "engine/core/Log.h"
#include "game/stats/ButtonNavigationMap.h"
#include "tests/game/stats/StatsTest.h"
#include "tests/support/MotoProcess.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the riding scene's challenge status: the collector reaches it by its registered name.
class EventStatus : public engine::Behaviour {
public:
    // Registered by name in Describe, so the collector can find the component without knowing this
    // type. Tests set it by hand, and it must be cleared afterwards because a static outlives the
    // test.
    static inline engine::Ref<EventStatus> Instance;
    int32_t driftEventCompletedCount = 0, totalEventCompletedCount = 0;
    float totalEventCompletedPercentage = 0;
    // Counts the calls of GetEventsStatus for the test alone; it is not registered in Describe.
    int32_t recounts = 0;
    // The figures are zero until this runs. Finding 2, 5 and 0.25 in a batch therefore proves that
    // the collector asked for a recount before reading the fields.
    void GetEventsStatus() {
        ++recounts;
        driftEventCompletedCount = 2;
        totalEventCompletedCount = 5;
        totalEventCompletedPercentage = 0.25f;
    }
    // The names given here are the link to the collector; a changed string would hide the member
    // from it even if the C++ name stayed.
    static void Describe(engine::TypeInfo<EventStatus>& t) {
        t.Static("Instance", &EventStatus::Instance)
            .Field("driftEventCompletedCount", &EventStatus::driftEventCompletedCount)
            .Field("totalEventCompletedCount", &EventStatus::totalEventCompletedCount)
            .Field("totalEventCompletedPercentage", &EventStatus::totalEventCompletedPercentage)
            .Method("GetEventsStatus", &EventStatus::GetEventsStatus);
    }
};

// Adds a scratch folder to the statistics fixture, for the output file, the settings file and the
// state folder of the started program.
class StatsOutputTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Leftovers of an earlier process with the same id are removed before the folder
        // is made.
        dir = fs::temp_directory_path() / ("moto-stats-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Without this a later test would still find a challenge status and get three more entries
        // in its batch.
        EventStatus::Instance = nullptr;
        StatsTest::TearDown();
        fs::remove_all(dir);
    }
    // Takes the sample a close requires and then moves the clock. The argument is an absolute
    // time, not a duration, so it must lie more than 2 s after the previous attempt if the batch
    // is to close.
    void CloseABatchAt(float seconds) {
        Sample(45);
        At(seconds);
        holder->SendGeneralStatsToAnalytics();
    }
    // A file that does not exist gives an empty list.
    static std::vector<std::string> ReadLines(const fs::path& p) {
        std::vector<std::string> lines;
        std::ifstream in(p);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    fs::path dir;
};

// The first close happens with the type registered but no instance, and must end with the ordinary
// settings. The second has an instance and appends the three figures after them.
TEST_F(StatsOutputTest, TheChallengeFiguresAreRecountedAndCloseTheBatch) {
    engine::TypeRegistry::Global().Register<EventStatus>("EventStatus");
    CloseABatchAt(5); // a scene without the component: no figures
    EXPECT_EQ(holder->lastBatch().entries().back().first, "ArrowSensitivity");
    EventStatus::Instance = engine::GameObject::Create("Events")->AddComponent<EventStatus>();
    CloseABatchAt(10);
    const auto& entries = holder->lastBatch().entries();
    ASSERT_GE(entries.size(), 3u);
    // One close asks for one recount; a second call would show here.
    EXPECT_EQ(EventStatus::Instance->recounts, 1);
    const size_t n = entries.size();
    EXPECT_EQ(entries[n - 4].first, "ArrowSensitivity");
    EXPECT_EQ(entries[n - 3], (StatBatch::Entry{"driftEventCompletedCount", 2}));
    EXPECT_EQ(entries[n - 2], (StatBatch::Entry{"totalEventCompletedCount", 5}));
    EXPECT_EQ(entries[n - 1], (StatBatch::Entry{"totalEventCompletedPercentage", 0.25f}));
}

// Accepted codes are appended with a semicolon after each. 48 is still accepted, while 49 and -1
// leave no trace in the string. Sending, resetting, the T key and quitting all end with an empty
// trail, so a code is added again before each of them.
TEST_F(StatsOutputTest, TheNavigationTrailListsCodesAndIsOnlyEverCleared) {
    auto* trail = engine::GameObject::Create("Trail")->AddComponent<ButtonNavigationMap>();
    engine::LogCapture log;
    for (int code : {3, 12, 0, 48, 49, -1})
        trail->AddNavigation(code);
    EXPECT_EQ(trail->navigationString, "3;12;0;48;");
    EXPECT_TRUE(log.Contains("49")) << "a code that is no menu button is named";
    trail->SendNavigation();
    EXPECT_EQ(trail->navigationString, "");
    trail->AddNavigation(7);
    trail->ResetNavigation();
    EXPECT_EQ(trail->navigationString, "");
    trail->AddNavigation(7);
    Sample(30);
    engine::Input::queue().KeyDown(engine::Key::T);
    engine::FrameLoop::RunFrame();
    EXPECT_EQ(trail->navigationString, "") << "the T key clears it too";
    trail->AddNavigation(9);
    trail->gameObject()->SendMessage("OnApplicationQuit");
    EXPECT_EQ(trail->navigationString, "");
}

TEST_F(StatsOutputTest, TheFileIsWrittenOnlyWhenSwitchedOnOneJsonObjectALine) {
    CloseABatchAt(5);
    EXPECT_TRUE(fs::is_empty(dir)) << "off by default";

    // Neither "state" nor "moto" exists yet, so the first write has to create both.
    const fs::path file = dir / "state" / "moto" / "stats.jsonl"; // the folder is made when needed
    StatsFile::SetPath(file.string());
    holder->AddJumpDistance(0.1f);
    CloseABatchAt(10);
    CloseABatchAt(11); // within 2 s: nothing closes, nothing written
    // The attempt at 11 s moved the reference time, so this close at 14 s is 3 s later and writes
    // the second line.
    CloseABatchAt(14);
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        // The last argument turns exceptions off, so a malformed line gives a discarded value that
        // the next check reports together with its text.
        auto doc = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << line;
        EXPECT_TRUE(doc["closedAt"].is_string()) << line;
        EXPECT_TRUE(doc["stats"]["playTime"].is_number()) << line;
    }
    // The comma after 0.1 matters: a float widened to double would print more digits before it and
    // the text would not be found.
    EXPECT_NE(lines[0].find("\"jumpDistance_010\":0.1,"), std::string::npos)
        << "first, and as typed: " << lines[0];
    EXPECT_EQ(nlohmann::json::parse(lines[1])["stats"]["playTime"], 3)
        << "from the close at 11 s that did nothing";
}

// Only a JSON true switches the file on. A missing file, an empty object and false mean off
// without an error; a string in place of a boolean and unreadable JSON mean off with one. The
// third case shows that a comment inside the file is accepted.
TEST_F(StatsOutputTest, TheSettingsFileSwitchesTheFileOn) {
    struct Case {
        const char* text; // null: no file
        bool on;
        bool error;
    };
    for (const Case& c :
         {Case{nullptr, false, false}, Case{"{}", false, false},
          Case{"{ // kept on this machine\n \"statisticsFile\": true }", true, false},
          Case{R"({"statisticsFile": false})", false, false},
          Case{R"({"statisticsFile": "yes"})", false, true}, Case{"{not json", false, true}}) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        const fs::path settings = dir / StatsFile::kSettingsFile;
        // The first case needs the file to be absent, and the others must not inherit the previous
        // text.
        fs::remove(settings);
        // The temporary stream is destroyed at the end of the statement, so the text is on disk
        // before it is read.
        if (c.text) std::ofstream(settings) << c.text;
        std::string error;
        EXPECT_EQ(StatsFile::ReadSetting(settings.string(), error), c.on);
        EXPECT_EQ(!error.empty(), c.error) << error;
        if (c.error) {
            EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
        }
    }
}

// The executable: --stats-file appends to $XDG_STATE_HOME/moto/stats.jsonl, and the console reads the
// last closed batch; without the option nothing is written.
TEST_F(StatsOutputTest, TheCommandLineOptionWritesToTheStateFolderAndTheConsoleReadsTheBatch) {
    // Setting the average speed directly stands in for a sample, and the 3 seconds carry the clock
    // past the guard between closes. The five commands print five lines, so the batch is the last
    // one, at index 4.
    const std::string script = "load PropsDemo\n"
                               "set GeneralStatsHolder avarageSpeed 42\n"
                               "seconds 3\n"
                               "call GeneralStatsHolder SendGeneralStatsToAnalytics\n"
                               "get GeneralStatsHolder lastBatch\n";
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Separate state folders keep the file of one run from being found in the other.
        const fs::path state = dir / (on ? "on" : "off");
        std::vector<std::string> args = {"--headless", "--memory-save", "--script", "-"};
        if (on) args.push_back("--stats-file");
        auto o = testsupport::RunMoto(dir, args, script, {{"XDG_STATE_HOME", state.string()}});
        EXPECT_EQ(o.code, 0) << o.err;
        auto lines = o.Lines();
        ASSERT_EQ(lines.size(), 5u) << o.out;
        EXPECT_NE(lines[4].find(R"("avarageSpeed":42.0,)"), std::string::npos) << lines[4];
        const fs::path file = state / "moto" / "stats.jsonl";
        // The console shows the closed batch in both runs; only the file depends on the option.
        EXPECT_EQ(fs::exists(file), on);
        if (on) {
            // The close at quit finds no new sample and writes nothing more.
            auto written = ReadLines(file);
            ASSERT_EQ(written.size(), 1u);
            EXPECT_EQ(nlohmann::json::parse(written[0])["stats"]["avarageSpeed"], 42);
        }
    }
}

} // namespace
} // namespace game::test
