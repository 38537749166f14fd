// The challenges' clock and label and the ride's progress summary over the catalogue.
#include "engine/core/Scene.h"
#include "game/session/ChallengeFormat.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/EventStatus.h"
#include "game/state/SavedKeys.h"
#include "tests/game/session/RideFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Covers the text form of a number of seconds, the totals that EventStatus builds from stored
// challenge levels, and a TimerObject running down inside a ride. The first needs no scene, while
// the other two start with Ride(). The levels are stored before the ride starts, and Compute() is
// called by hand before any total is read.
TEST(ChallengeTimeLabel, RoundsOnceThenSplitsSoHundredthsNeverRead100) {
    struct Case {
        float seconds;
        // Minutes, seconds and hundredths, with no hours field, so an hour reads 60 minutes.
        // 59.996 s rounds to 6000 hundredths before the split and carries into 01:00:00. Negative
        // and NaN times read as zero.
        const char* label;
    } cases[] = {{90, "01:30:00"},
                 {65.25f, "01:05:25"},
                 {125.5f, "02:05:50"},
                 {59.996f, "01:00:00"},
                 {0.004f, "00:00:00"},
                 {0, "00:00:00"},
                 {-3, "00:00:00"},
                 {3599.999f, "60:00:00"},
                 {std::numeric_limits<float>::quiet_NaN(), "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(game::ChallengeTimeLabel(c.seconds), c.label) << c.seconds;
}

class ChallengeStatus : public RideFixture {};

TEST_F(ChallengeStatus, CountsEveryChallengeNumberAndItsLevelsNotTheLevelIndex) {
    using game::GameEventType;
    // Time trial 6 has completed three levels and time trial 2 one; jump-X 0 claims more than it has.
    game::keys::ChallengeLevel(GameEventType::TimeTrial, "6").Set(3);
    game::keys::ChallengeLevel(GameEventType::TimeTrial, "2").Set(1);
    // The stored 99 counts as 5 and the -4 below as 0, so a bad record cannot push a total out of
    // range.
    game::keys::ChallengeLevel(GameEventType::JumpX, "0").Set(99);
    game::keys::ChallengeLevel(GameEventType::Parkour, "1").Set(-4);
    Ride();
    game::EventStatus* status = game::EventStatus::Instance.get();
    ASSERT_NE(status, nullptr) << "the riding scene has its progress summary";
    status->Compute();
    EXPECT_EQ(status->timeTrialEventCount, 7 * 5);
    EXPECT_EQ(status->timeTrialEventCompletedCount, 4);
    EXPECT_EQ(status->jumpXEventCompletedCount, 5) << "at most the levels the challenge has";
    EXPECT_EQ(status->parkourEventCompletedCount, 0);
    EXPECT_EQ(status->totalEventCount, (7 + 5 + 10 + 4 + 7 + 5) * 5);
    // 4 time trial levels, 5 of jump-X and 0 of parkour, out of 38 challenges of 5 levels, 190 in
    // all.
    EXPECT_EQ(status->totalEventCompletedCount, 9);
    EXPECT_FLOAT_EQ(status->timeTrialEventCompletedPercentage, 4.0f / 35.0f);
    EXPECT_FLOAT_EQ(status->totalEventCompletedPercentage, 9.0f / 190.0f);
    EXPECT_FLOAT_EQ(status->driftEventCompletedPercentage, 0.0f);
}

TEST_F(ChallengeStatus, TheTimerCountsDownWritesItsLabelAndReportsTheEndOnce) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    engine::GameObject* holder = engine::Scene::Current().Create("Timer");
    auto* timer = holder->AddComponent<game::TimerObject>();
    timer->time = 0.5f;
    timer->mc = m;
    Frames(10);
    EXPECT_LT(timer->time, 0.5f);
    EXPECT_TRUE(timer->enabled());
    // Longer than the time left, so the exact 0 below shows that the clock stops there and does
    // not run negative.
    Seconds(1);
    EXPECT_EQ(timer->time, 0);
    EXPECT_FALSE(timer->enabled()) << "switched off once it has reported";
}

} // namespace
