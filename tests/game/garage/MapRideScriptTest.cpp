// Runs scripts/map_ride.txt through the moto executable: a player unlocks a map with the cash they
// have, picks traffic, presses drive, and the ride starts on the map's scene with the motorcycle moving.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(MapRideScript, UnlocksAMapAndRidesIt) {
    auto outcome = testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/garage/scripts/map_ride.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> answers;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        answers.push_back(answer);
    }
    std::vector<nlohmann::json> values;
    for (auto& a : answers)
        if (a.contains("value")) values.push_back(a["value"]);
    // Centred card 1; 20,000 - 15,000; unlocked; the map and the mode carried into the ride.
    ASSERT_EQ(values.size(), 7u) << outcome.out;
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 5000);
    EXPECT_EQ(values[2], 1);
    EXPECT_EQ(values[3], "020");
    EXPECT_EQ(values[4], true);
    EXPECT_GT(values[6].get<double>(), 20.0) << "two seconds on the gas";
    bool priceShown = false, rideStarted = false;
    for (auto& a : answers) {
        priceShown = priceShown || (a.contains("text") && a["text"] == "15,000");
        rideStarted = rideStarted || (a.contains("exists") && a["exists"] == true && !a.contains("text"));
    }
    EXPECT_TRUE(priceShown);
    EXPECT_TRUE(rideStarted) << "the riding session is in the scene";
}

} // namespace
