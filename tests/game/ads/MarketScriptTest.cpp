// The market tour script through the real game executable, headless: every command succeeds and the
// wallet reads what the player was paid.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// Feeds the tour script to the game executable on standard input and checks the JSON answer
// printed for each command. Every answer must be ok, and the values and texts are gathered in
// order into one list, so a missing or extra reading fails the test.
TEST(MarketScriptTest, TheTourClaimsFreeCashExchangesDiamondsAndWatchesAVideo) {
    std::ifstream file(MOTO_SOURCE_DIR "/tests/game/ads/scripts/market_tour.txt");
    std::stringstream script;
    script << file.rdbuf();
    const auto dir = std::filesystem::path(MOTO_BINARY_DIR) / "tests/game/ads/market_tour";
    std::filesystem::create_directories(dir);
    testsupport::MotoOutcome run = testsupport::RunMoto(
        dir, {"--headless", "--memory-save", "--strict", "--scene", "AdsDemo", "--script", "-"},
        script.str());
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> values;
    for (const std::string& line : run.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        // The dump keeps the quotes of strings, so a text and a number with the same digits stay
        // different.
        if (answer.contains("value")) values.push_back(answer["value"].dump());
        if (answer.contains("text")) values.push_back(answer["text"].dump());
    }
    // The exchange takes cash from 12500 to 42500, and the video adds 1000 for 43500.
    const std::vector<std::string> expected = {
        R"("REWARD IN 5")",
        R"("REWARD EARNED")",
        "12500",
        R"("01:00:00")",
        R"("Are you sure you wish to get 30,000 Cash in exchange for 50 Diamonds?")",
        "42500",
        "70",
        "43500",
        R"("VIDEO WATCHED: +1,000 CASH")",
    };
    EXPECT_EQ(values, expected) << run.out;
}

} // namespace
