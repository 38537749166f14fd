// The console's interface commands on the sandbox, as a script: clicks that run bound methods, a
// disabled button refusing, drags of the slider and of the cards, and the widget members of `object`.
#include "tests/engine/ui/UiFixture.h"

#include "app/hooks/UiConsoleHooks.h"
#include "engine/console/Console.h"
#include "engine/console/ScriptRunner.h"

#include <nlohmann/json.hpp>

#include <sstream>

using namespace uitest;
using nlohmann::json;

namespace {

// Runs one console script against the sandbox scene and checks its answers by position. `Script`
// feeds the text to `ScriptRunner`, which writes one JSON line per command, and returns those
// lines parsed in order. The commands share one scene, so each answer depends on the clicks, drags
// and waits before it. The console hooks are static: they are installed after the base fixture is
// up and cleared before it goes down.
class UiConsole : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Console::ClearHooks();
        app::InstallUiConsoleHooks();
    }
    void TearDown() override {
        Console::ClearHooks();
        UiFixture::TearDown();
    }
    // Runs a script; one parsed answer per command.
    std::vector<json> Script(const std::string& text) {
        Console console;
        std::istringstream in(text);
        std::ostringstream out;
        ScriptRunner::Run(console, in, out, false);
        std::vector<json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(UiConsole, ScriptClicksButtonsDragsTheSliderAndReadsWidgets) {
    // Answers are numbered from 0 with `load`, so inserting or removing a command shifts every
    // index checked below.
    auto a = Script(R"(load UiSandbox
click "/UI Root/Menu/PlayButton"
object "/UI Root/Menu/Status"
click "/UI Root/Menu/LockedButton"
object "/UI Root/Menu/LockedButton"
object "/UI Root/Menu/Status"
drag "/UI Root/Menu/Volume" 100 0
get "/UI Root/Menu/Volume:Slider" value
press "/UI Root/Menu/PlayButton"
object "/UI Root/Menu/PlayButton"
release "/UI Root/Menu/PlayButton"
release "/UI Root/Menu/PlayButton"
object "/UI Root/Fader"
call "/UI Root/Fader:TweenAlpha" Restart
seconds 0.5
object "/UI Root/Fader"
drag "/UI Root/Menu/Cards/Grid/Card1" -300 0
seconds 2
get "/UI Root/Menu/Cards/Grid:CenterOnChild" centeredObject
)");
    // This must stop the test on a mismatch, because the checks below index up to 18.
    ASSERT_EQ(a.size(), 19u);
    // The two indices left out, 3 and 11, are the click on the locked button and the second
    // release, which must fail.
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(a[i]["ok"], true) << i << ": " << a[i];
    EXPECT_EQ(a[2]["text"], "PLAY") << "the button's onClick binding ran";
    EXPECT_EQ(a[3]["ok"], false);
    EXPECT_NE(a[3]["error"].get<std::string>().find("disabled"), std::string::npos);
    EXPECT_EQ(a[4]["enabled"], false);
    EXPECT_EQ(a[4]["color"], json::parse("[0.5, 0.5, 0.5, 1]")) << "the disabled colour";
    EXPECT_EQ(a[5]["text"], "PLAY") << "the disabled button called nothing";
    // The drag of 100 adds 0.25 to the 0.5 where it pressed, giving 0.75.
    EXPECT_NEAR(a[7]["value"].get<float>(), 0.75f, 1e-5f) << "pressed at 0.5, dragged a quarter of the bar";
    EXPECT_EQ(a[9]["color"], json::parse("[0.7, 0.7, 0.7, 1]")) << "the pressed colour while held";
    EXPECT_EQ(a[11]["ok"], false) << "not pressed any more";
    EXPECT_EQ(a[12]["alpha"], 0.0f);
    EXPECT_EQ(a[15]["alpha"], 1.0f);
    // The two seconds before this answer let the grid settle; with momentum it could have run on
    // past the neighbouring card.
    EXPECT_EQ(a[18]["value"], "/UI Root/Menu/Cards/Grid/Card2") << "a console drag carries no momentum";
}

} // namespace
