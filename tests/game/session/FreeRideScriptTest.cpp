// Runs scripts/free_ride.txt through the moto executable: the park's kicker and the airfield's ramp
// score jumps that pay their bonus, a drift round the plaza is measured and paid, and the cash, diamond,
// map and double-score pickups ridden through pay once each and go.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(FreeRideScript, JumpsDriftsAndPickupsFillTheWallet) {
    auto outcome = testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/session/scripts/free_ride.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values, objects;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("exists")) objects.push_back(answer);
    }
    // Cash; best jump and cash after the kicker; after the big ramp; drift km and cash; cash and diamonds
    // before and after riding through the cash and the diamond; the map's key; the best jump at the end.
    ASSERT_EQ(values.size(), 13u) << outcome.out;
    ASSERT_EQ(objects.size(), 3u) << outcome.out;
    const int start = values[0];
    const double kicker = values[1], ramp = values[3];
    EXPECT_GT(kicker, 20);
    // Three a metre, and each ramp's jump-X won on the way (600 at level 0).
    EXPECT_EQ(values[2].get<int>() - start, static_cast<int>(std::nearbyint(kicker * 3)) + 600);
    EXPECT_GT(ramp, 50);
    EXPECT_EQ(values[4].get<int>() - values[2].get<int>(), static_cast<int>(std::nearbyint(ramp * 3)) + 600);
    EXPECT_GT(values[5].get<double>(), 0.015) << "a drift of 15 m or more";
    EXPECT_GT(values[6].get<int>(), values[4].get<int>()) << "the drift's bonus";
    EXPECT_EQ(objects[0]["activeSelf"], false) << "the double-score pickup is gone once ridden onto";
    // Each pickup pays once, however many of the motorcycle's colliders pass through it, and goes.
    EXPECT_EQ(values[9].get<int>() - values[7].get<int>(), 200) << "one cash pickup";
    EXPECT_EQ(values[10].get<int>() - values[8].get<int>(), 1) << "one diamond";
    EXPECT_EQ(objects[1]["exists"], false) << "the cash pickup is used up";
    EXPECT_EQ(values[11], 1) << "the map is kept as collected";
    EXPECT_EQ(objects[2]["exists"], false) << "the map pickup is used up";
    EXPECT_DOUBLE_EQ(values[12].get<double>(), ramp);
}

} // namespace
