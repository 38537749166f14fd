// Runs scripts/shared_state.txt through the console and checks what it prints.
#include "engine/console/Console.h"
#include "engine/console/ScriptRunner.h"
#include "game/state/StateConsoleHooks.h"
#include "tests/game/state/StateTest.h"

#include <fstream>
#include <sstream>

namespace game::test {
namespace {

// Drives the shared state from the console as a script would and compares the whole sequence of
// answers. The runner writes one JSON object per command, and the test drops those that carry no
// value and keeps the rest in order. Adding a printing command to the script therefore needs a new
// entry at the same place in the expected list.
class SharedStateScriptTest : public StateTest {};

TEST_F(SharedStateScriptTest, ConsoleSetsKeysCallsOperationsAndPrintsValues) {
    InstallStateConsoleHooks();
    std::ifstream script(MOTO_SOURCE_DIR "/tests/game/state/scripts/shared_state.txt");
    ASSERT_TRUE(script);
    std::ostringstream out;
    engine::Console console;
    engine::ScriptResult result = engine::ScriptRunner::Run(console, script, out, true);
    // Hooks outlive this console, so they are cleared before the first check on the result: a
    // failed ASSERT returns at once and would leave them installed for later tests.
    engine::Console::ClearHooks();
    ASSERT_EQ(result.failed, 0) << out.str();

    std::vector<std::string> answers; // answers that carry a value, in order
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        // What is left decides whether the answer counts: {"ok":true,"value":3} becomes
        // {"value":3}, while a void call ends up empty and is skipped.
        answer.erase("ok");
        if (answer.contains("result") && answer["result"].is_null()) answer.erase("result"); // void calls
        if (!answer.empty()) answers.push_back(answer.dump());
    }
    const std::vector<std::string> expected = {
        R"({"value":"010"})",
        R"({"value":3})",
        R"({"value":1582.0})",
        R"({"value":0.071428575})",
        R"({"result":900})",
        R"({"result":750})",
        R"({"result":"NOVICE"})",
        R"({"result":10000})",
        R"({"value":8})",
        R"({"result":1.0})",
        R"({"result":1.21})",
        R"({"value":"AAAAgD8AAAA/AAAAAAAAgD8="})",
        R"({"value":[1.0,0.5,0.0,1.0]})",
        R"({"value":[0.0,0.0,0.0,0.0]})",
        R"({"value":"005"})",
        R"({"value":"000"})",
        R"({"value":[0.0,0.0,0.0,0.0]})",
    };
    // The comparison is on text, so 1582.0 and 1582 differ and a value that changes from float to
    // integer fails.
    EXPECT_EQ(answers, expected);
}

} // namespace
} // namespace game::test
