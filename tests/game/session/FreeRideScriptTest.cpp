// Runs scripts/free_ride.txt through the moto executable: the park's kicker and the airfield's ramp
// score jumps that pay their bonus, a drift round the plaza is measured and paid, and the pickups pay.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(FreeRideScript, JumpsDriftsAndPickupsFillTheWallet) {
    std::ifstream file(MOTO_SOURCE_DIR "/tests/game/session/scripts/free_ride.txt");
    ASSERT_TRUE(file);
    std::stringstream script;
    script << file.rdbuf();
    const auto dir = std::filesystem::temp_directory_path() / "moto_free_ride";
    std::filesystem::create_directories(dir);
    auto outcome =
        testsupport::RunMoto(dir, {"--headless", "--memory-save", "--strict", "--script", "-"}, script.str());
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values;
    bool pickupTaken = false;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("activeSelf")) pickupTaken = answer["activeSelf"] == false;
    }
    // Cash; best jump and cash after the kicker; after the big ramp; drift km and cash; cash and diamonds
    // after the pickups; the best jump at the end.
    ASSERT_EQ(values.size(), 10u) << outcome.out;
    const int start = values[0];
    const double kicker = values[1], ramp = values[3];
    EXPECT_GT(kicker, 20);
    // Three a metre, and each ramp's jump-X won on the way (600 at level 0).
    EXPECT_EQ(values[2].get<int>() - start, static_cast<int>(std::nearbyint(kicker * 3)) + 600);
    EXPECT_GT(ramp, 50);
    EXPECT_EQ(values[4].get<int>() - values[2].get<int>(), static_cast<int>(std::nearbyint(ramp * 3)) + 600);
    EXPECT_GT(values[5].get<double>(), 0.015) << "a drift of 15 m or more";
    EXPECT_GT(values[6].get<int>(), values[4].get<int>()) << "the drift's bonus";
    EXPECT_EQ(values[7].get<int>(), values[6].get<int>() + 200);
    EXPECT_EQ(values[8], 1);
    EXPECT_DOUBLE_EQ(values[9].get<double>(), ramp);
    EXPECT_TRUE(pickupTaken) << "the double-score pickup is gone once ridden onto";
}

} // namespace
