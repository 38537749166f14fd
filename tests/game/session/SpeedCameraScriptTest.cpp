// Runs scripts/speed_camera.txt through the moto executable: the City's first camera passed too slow
// (the speeds shown, nothing saved) and then fast enough (captured: paid, levelled, time frozen, the
// next level's camera in place).
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

TEST(SpeedCameraScript, TooSlowShowsTheSpeedsAndFastEnoughCapturesAndPays) {
    auto outcome = testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/session/scripts/speed_camera.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values;
    std::vector<std::string> texts;
    std::vector<double> timeScales;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("text") && answer["active"] == true) texts.push_back(answer["text"]);
        if (answer.contains("timeScale")) timeScales.push_back(answer["timeScale"]);
    }
    // Cash, required speed, reward; the slow pass's speed and keys; the fast pass's speed and keys; the
    // next camera's required speed. Labels: the info card, required and measured, the captured speed.
    ASSERT_EQ(values.size(), 14u) << outcome.out;
    ASSERT_EQ(texts.size(), 4u) << outcome.out;
    ASSERT_EQ(timeScales.size(), 2u) << outcome.out;
    const int cash = values[0];
    const double required = values[1];
    const int reward = values[2];
    EXPECT_EQ(required, 70);
    EXPECT_GT(reward, 0);

    const double slow = values[3];
    ASSERT_GE(slow, 30);
    ASSERT_LT(slow, required);
    EXPECT_EQ(texts[0], "70 KPH") << "the info card on approach";
    EXPECT_EQ(texts[1], "70");
    EXPECT_EQ(texts[2], std::to_string(static_cast<int>(std::floor(slow))));
    // Level, cash, level points and wins untouched by the slow pass.
    EXPECT_EQ(values[4], 0);
    EXPECT_EQ(values[5], cash);
    EXPECT_EQ(values[6], 0);
    EXPECT_EQ(values[7], 0);

    const double fast = values[8];
    EXPECT_GE(fast, required);
    EXPECT_EQ(texts[3], std::to_string(static_cast<int>(std::ceil(fast))));
    EXPECT_EQ(timeScales[0], 0) << "the capture freezes the ride";
    EXPECT_EQ(values[9], 1) << "SpeedCameraLevel0";
    EXPECT_EQ(values[10], cash + reward);
    EXPECT_EQ(values[11], std::lround(reward / 10.0 + reward * 10.0)) << "level points at multiplier 1";
    EXPECT_EQ(values[12], 1) << "TotalWin";
    EXPECT_EQ(timeScales[1], 1) << "the captured panel closes itself and the ride goes on";
    EXPECT_EQ(values[13], required + 10) << "the next level's camera stands in its place";
}

} // namespace
