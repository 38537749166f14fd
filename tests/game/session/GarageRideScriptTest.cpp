// Runs scripts/garage_ride_garage.txt through the moto executable: from the garage into Freeroam through
// the loading screen, the City then the Port, a restart zone, the pause and back to the garage, with the
// figures the ride saved once.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(GarageRideScript, RidesFromTheGarageAndBackSavingTheFigures) {
    auto outcome =
        testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/session/scripts/garage_ride_garage.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values, objects;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("exists")) objects.push_back(answer);
    }
    ASSERT_EQ(values.size(), 11u) << outcome.out;
    ASSERT_EQ(objects.size(), 4u) << outcome.out;
    EXPECT_EQ(values[0], "Gameplay") << "the ride started";
    EXPECT_EQ(values[1], false) << "FREE RIDE: no traffic";
    EXPECT_EQ(objects[0]["activeSelf"], true) << "the City at the start";
    const double topSpeed = values[2].get<double>();
    EXPECT_GT(topSpeed, 100) << "six seconds on the gas";
    EXPECT_EQ(objects[1]["activeSelf"], true) << "the Port shown";
    EXPECT_EQ(objects[2]["activeSelf"], false) << "the City hidden";
    // The restart zone put the motorcycle by its point on the quay, not in the sea.
    auto at = objects[3]["position"];
    EXPECT_NEAR(at[0].get<double>(), 890, 2);
    EXPECT_NEAR(at[2].get<double>(), -100, 2);
    EXPECT_GT(at[1].get<double>(), -1);
    // Paused: the ride's distance (riding only, not the restart zone's 900 m) saved onto the stored 10 km.
    EXPECT_EQ(values[3], true);
    const double ridden = values[4].get<double>();
    EXPECT_GT(ridden, 0.05);
    EXPECT_LT(ridden, 0.4);
    EXPECT_NEAR(values[5].get<double>(), 10 + ridden, 1e-4);
    // Back in the garage, each figure once.
    EXPECT_EQ(values[6], "MainGarage");
    EXPECT_NEAR(values[7].get<double>(), 10 + ridden, 1e-4);
    EXPECT_NEAR(values[8].get<double>(), ridden, 1e-4);
    EXPECT_NEAR(values[9].get<double>(), topSpeed, 1e-3);
    EXPECT_EQ(values[10], "010");
}

} // namespace
