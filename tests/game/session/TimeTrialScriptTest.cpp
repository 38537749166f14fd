// Runs scripts/time_trial.txt through the moto executable: time trial 0 is offered by its starter,
// accepted on the panels, ridden over its checkpoints by the marker's own trigger, paid, and continued
// into its next level; the saved keys are read back at the end.
#include "tests/support/MotoProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(TimeTrialScript, AcceptsRidesFinishesAndGoesOnToTheNextLevel) {
    auto outcome = testsupport::RunScriptFile(MOTO_SOURCE_DIR "/tests/game/session/scripts/time_trial.txt");
    ASSERT_EQ(outcome.code, 0) << outcome.out << outcome.err;
    std::vector<nlohmann::json> values, shown;
    for (const std::string& line : outcome.Lines()) {
        auto answer = nlohmann::json::parse(line);
        ASSERT_TRUE(answer["ok"]) << line;
        if (answer.contains("value")) values.push_back(answer["value"]);
        if (answer.contains("activeSelf")) shown.push_back(answer["activeSelf"]);
    }
    EXPECT_EQ(shown, (std::vector<nlohmann::json>{true, true})) << "the offer, then NEXT CHALLENGE";
    // Cash; the limit; the marker's place after each of the 11 checkpoints; the next challenge's number,
    // limit and reward; the level, cash, wins, losses and best time.
    ASSERT_EQ(values.size(), 21u) << outcome.out;
    EXPECT_EQ(values[0], 5000);
    const double limit = values[1];
    EXPECT_GT(limit, 30.0) << "the level-0 limit of the catalogue";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[2 + i], i + 1) << "checkpoint " << i << " passed by its trigger";
    EXPECT_EQ(values[12], 10) << "the last checkpoint finishes the run";
    EXPECT_EQ(values[13], "0") << "NEXT CHALLENGE starts the same time trial";
    EXPECT_LT(values[14].get<double>(), limit) << "at its next level: less time";
    EXPECT_GT(values[15].get<int>(), 1000) << "and more pay";
    EXPECT_EQ(values[16], 1);
    EXPECT_EQ(values[17], 6000);
    EXPECT_EQ(values[18], 1);
    EXPECT_EQ(values[19], 1) << "the won run moved its loss back; the next one counts until won";
    const double best = values[20];
    EXPECT_GT(best, 0.5);
    EXPECT_LT(best, 10.0) << "half a second at each checkpoint";
}

} // namespace
