// Runs scripts/fresh_player.txt through the moto executable: a fresh player looks at every
// motorcycle, buys one, upgrades its engine twice and reads the wallet and the keys.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(FreshPlayerScript, WalksAFreshPlayerThroughTheGarage) {
    std::ifstream file(MOTO_SOURCE_DIR "/tests/game/garage/scripts/fresh_player.txt");
    ASSERT_TRUE(file);
    std::stringstream script;
    script << file.rdbuf();
    const auto dir = std::filesystem::temp_directory_path() / "moto_fresh_player";
    std::filesystem::create_directories(dir);
    auto outcome =
        testsupport::RunMoto(dir, {"--headless", "--memory-save", "--strict", "--script", "-"}, script.str());
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("text")) values.push_back(answer["text"]);
    }
    // The showroom in catalogue order, the price read, the purchase, the two engine levels:
    // 30,000 - 18,000 - 1,000 - 2,000 (class 2: 500 x 2 x level).
    const std::vector<nlohmann::json> expected = {"010", "020",    "18,000", "030", "040", "050", "060",
                                                  "020", "18,000", "9,000",  9000,  1,     "020", 2};
    EXPECT_EQ(values, expected) << outcome.out;
}

} // namespace
