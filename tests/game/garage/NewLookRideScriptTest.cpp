// Runs scripts/new_look_ride.txt through the moto executable: a player paints the body, fits new rims a
// size larger, lays a tinted vinyl over the paint, switches to miles, unlocks a map and drives; the keys
// hold each change and the ride's motorcycle wears them.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(NewLookRideScript, TheRideStartsWithTheLookBoughtInTheGarage) {
    auto outcome = testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/garage/scripts/new_look_ride.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values, results;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("result") && answer["result"].is_string()) results.push_back(answer["result"]);
    }
    ASSERT_EQ(values.size(), 13u) << outcome.out;
    const auto body = values[0], vinylTint = values[4];
    EXPECT_LT(body[0].get<double>(), 0.2) << "a blue body";
    EXPECT_GT(body[2].get<double>(), 0.8);
    EXPECT_EQ(values[1], "Main") << "the install walked back to the editors' row";
    EXPECT_EQ(values[2], "030") << "the third rim";
    EXPECT_EQ(values[3], "030") << "one size larger than the factory 040";
    EXPECT_GT(vinylTint[0].get<double>(), 0.7) << "an orange vinyl";
    EXPECT_LT(vinylTint[2].get<double>(), 0.2);
    EXPECT_EQ(values[5], "Plain") << "the folder the ride's texture path resolves";
    EXPECT_EQ(values[6], "001");
    EXPECT_EQ(values[7], "Garage");
    EXPECT_EQ(values[8], "Mile");
    EXPECT_EQ(values[9], 1) << "the second map unlocked";
    // 50,000 less the paint (500), the rim (2,400), the vinyl (600) and the map (15,000) at class 1.
    EXPECT_EQ(values[10], 31500);
    EXPECT_EQ(values[11], "020");
    EXPECT_NEAR(values[12].get<double>(), 0.621371, 1e-5) << "the ride counts in miles";
    // In the ride: the rim on both wheels, the vinyl on the body in the tint that was bought.
    ASSERT_EQ(results.size(), 3u) << outcome.out;
    EXPECT_EQ(results[0], "030 030");
    EXPECT_EQ(results[1], "Vinyls/Plain/001");
    std::istringstream colour(results[2].get<std::string>());
    double r = 0, g = 0, b = 0;
    colour >> r >> g >> b;
    EXPECT_NEAR(r, vinylTint[0].get<double>(), 1e-3);
    EXPECT_NEAR(g, vinylTint[1].get<double>(), 1e-3);
    EXPECT_NEAR(b, vinylTint[2].get<double>(), 1e-3);
}

} // namespace
