// The value operations of the shared state that work from saved keys and fields alone: prices,
// leagues, bets, level points, rim sizes, and the rewarded-video gate.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/SavedKeys.h"
#include "tests/game/state/StateTest.h"

#include <limits>

namespace game::test {
namespace {

// Runs TheManager's static calls against keys and fields set by hand and compares the results with
// worked figures. The tests share one path: cups stored under the current player name give a
// league, the league gives a tier, and the tier gives the cash bet and the cups a completion
// earns. Prices depend on currentCarLevel, and level points on keys saved under currentCarID, so
// those static fields are set before the calls. The tables concentrate on the edges: both sides of
// a threshold, negative and out-of-range stored values, and sums that would leave 32 bits.
class TheManagerTest : public StateTest {};

// Thresholds are inclusive: 4 cups are still UNRANKED and 5 are NOVICE, 7899 is CHAMPION and 7900
// LEGEND. Below the first threshold, negative counts included, the league is UNRANKED.
TEST_F(TheManagerTest, LeagueIsTheLastThresholdReached) {
    struct Case {
        int32_t cups;
        const char* league;
    } cases[] = {{-1, "UNRANKED"},
                 {0, "UNRANKED"},
                 {4, "UNRANKED"},
                 {5, "NOVICE"},
                 {49, "NOVICE"},
                 {50, "ROOKIE"},
                 {1200, "RACER"},
                 {7899, "CHAMPION"},
                 {7900, "LEGEND"},
                 {std::numeric_limits<int32_t>::max(), "LEGEND"},
                 {std::numeric_limits<int32_t>::min(), "UNRANKED"}};
    for (const auto& c : cases)
        EXPECT_EQ(TheManager::currentLeague(c.cups), c.league) << c.cups;
}

// The player name is part of the key. The 1200 cups saved while no name is stored vanish from view
// once the name is Rider, and Rider starts at 0 until a value is saved under that name.
TEST_F(TheManagerTest, CupsAreReadUnderTheStoredPlayerName) {
    keys::Cup("").Set(1200);
    EXPECT_EQ(TheManager::currentCup(), 1200);
    keys::CurrentPlayerName.Set("Rider");
    EXPECT_EQ(TheManager::currentCup(), 0);
    keys::Cup("Rider").Set(6000);
    EXPECT_EQ(TheManager::currentCup(), 6000);
}

// The tier is the higher of the stored one and the one the league gives, kept within 0 to 10. With
// 200 cups and 1 stored, the league's tier 3 wins and the bet is 500; with 50 cups and 9 stored,
// the 9 stays and the bet is 6000. A stored 11 comes back as 10, and a stored -3 as 0.
TEST_F(TheManagerTest, TheChallengeTierFollowsTheLeagueClimbsOnlyAndSetsTheBet) {
    struct Case {
        int32_t cups, stored, tier, bet;
    } cases[] = {
        {0, 0, 0, 100},       {4, 0, 0, 100},     {5, 0, 1, 100},
        {50, 0, 2, 200},      {200, 1, 3, 500},   {2000, 0, 6, 2000},
        {7900, 0, 10, 10000}, {0, 3, 3, 500},     {50, 9, 9, 6000},
        {0, -3, 0, 100},      {0, 11, 10, 10000}, {5, std::numeric_limits<int32_t>::min(), 1, 100},
    };
    for (const auto& c : cases) {
        keys::Cup("").Set(c.cups);
        keys::CurrentEventLevel.Set(c.stored);
        EXPECT_EQ(TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup())), c.tier)
            << c.cups << " cups, stored " << c.stored;
        EXPECT_EQ(TheManager::desiredCashBet(), c.bet) << c.cups << " cups, stored " << c.stored;
    }
}

// The figures fit 5 x (tier + 1) squared: 5 for tier 0, 20 for tier 1, 125 for tier 4. Tier 2
// therefore gives 45, which is how 5 + 20 + 45 reaches the 70 cups checked below.
TEST_F(TheManagerTest, CompletionsEarnCupsThatLiftTheLeague) {
    EXPECT_EQ(TheManager::challengeCups(0), 5);
    EXPECT_EQ(TheManager::challengeCups(1), 20);
    EXPECT_EQ(TheManager::challengeCups(4), 125);
    EXPECT_EQ(TheManager::challengeCups(-2), 5);
    EXPECT_EQ(TheManager::currentLeague(TheManager::currentCup()), "UNRANKED");
    TheManager::AddCups(TheManager::challengeCups(0));
    EXPECT_EQ(TheManager::currentLeague(TheManager::currentCup()), "NOVICE");
    TheManager::AddCups(TheManager::challengeCups(1) + TheManager::challengeCups(2));
    EXPECT_EQ(TheManager::currentCup(), 70);
    EXPECT_EQ(TheManager::currentLeague(TheManager::currentCup()), "ROOKIE");
    // currentEventLevel is not called in this test, so the bet of tier 2 has to follow from the 70
    // cups without that call coming first.
    EXPECT_EQ(TheManager::desiredCashBet(), 200);
    keys::CurrentPlayerName.Set("Rider"); // cups are the current player's
    TheManager::AddCups(std::numeric_limits<int32_t>::max());
    // The total is already at the 32-bit maximum, so adding 5 must leave it there and not wrap to
    // a negative count.
    TheManager::AddCups(5);
    EXPECT_EQ(keys::Cup("Rider").Get(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(keys::Cup("").Get(), 70);
}

// Paint costs price x level and a part price x level x level x 4: at level 3 a price of 25 gives
// 75 and 900. At level 7 the exact part price of 9999999 would be 1959999804, but floats of that
// size lie 128 apart, so 1959999744 is expected.
TEST_F(TheManagerTest, PricesScaleWithTheClassLevel) {
    struct Case {
        int32_t level, price, part, paint;
    } cases[] = {
        {3, 25, 900, 75},
        {4, 250, 16000, 1000},
        {0, 500, 0, 0},
        {1, 0, 0, 0},
        // Large enough that the float product is no longer exact: rounded as the float gives it.
        {7, 9999999, 1959999744, 69999992},
        // Beyond 32 bits the price saturates; it never wraps into a negative amount.
        {100, 1000000, std::numeric_limits<int32_t>::max(), 100000000},
        {2, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        TheManager::currentCarLevel = c.level;
        EXPECT_EQ(TheManager::partPrice(c.price), c.part) << c.level << " x " << c.price;
        EXPECT_EQ(TheManager::paintPrice(c.price), c.paint) << c.level << " x " << c.price;
    }
}

// Points are multiplied by the vehicle's multiplier and raised by the attraction percentage, then
// rounded with ties to the even number: 1.5 x 5 = 7.5 gives 8, 0.5 x 5 = 2.5 gives 2, and 3 raised
// by 50 % is 4.5, which gives 4. Without a stored multiplier nothing is added.
TEST_F(TheManagerTest, LevelPointsRoundHalfToEven) {
    TheManager::currentCarID = "010";
    struct Case {
        float multiplier; // stored CurrentCarPointMultiplier; 0 = not stored
        float attraction; // percent
        float points;
        int32_t added;
    } cases[] = {{1.5f, 0, 5, 8}, {0.5f, 0, 5, 2}, {0, 0, 5, 0}, {1, 50, 3, 4}, {1, 0, -2.5f, -2}};
    for (const auto& c : cases) {
        // Clearing the store makes a 0 in the table mean an absent key; otherwise the multiplier
        // of the previous case would still apply.
        engine::Prefs::DeleteAll();
        if (c.multiplier != 0) keys::CurrentCarPointMultiplier("010").Set(c.multiplier);
        if (c.attraction != 0) keys::CurrentCarAttraction("010").Set(c.attraction);
        keys::LevelPoint.Set(10);
        TheManager::AddLevelPoints(c.points);
        EXPECT_EQ(keys::LevelPoint.Get(), 10 + c.added) << c.multiplier << " x " << c.points;
    }
    // Points of another vehicle do not count for this one.
    engine::Prefs::DeleteAll();
    keys::CurrentCarPointMultiplier("020").Set(2.0f);
    TheManager::AddLevelPoints(100);
    EXPECT_EQ(keys::LevelPoint.Get(), 0);
    // A total at the top of the range stays there.
    keys::CurrentCarPointMultiplier("010").Set(1.0f);
    keys::LevelPoint.Set(std::numeric_limits<int32_t>::max() - 1);
    TheManager::AddLevelPoints(1000);
    EXPECT_EQ(keys::LevelPoint.Get(), std::numeric_limits<int32_t>::max());
}

// The whole id has to match: "40" and "0100" resemble known ids but get the fallback scale of 1.0,
// as do the empty id and "045".
TEST_F(TheManagerTest, RimSizeOnlyForTheSevenTyreSizes) {
    struct Case {
        const char* id;
        float scale;
    } cases[] = {{"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1.0f},
                 {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}, {"045", 1.0f},
                 {"40", 1.0f},   {"", 1.0f},     {"0100", 1.0f}, {"080", 1.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(TheManager::CurrentRimSize(c.id), c.scale) << c.id;
}

// The wait must be exceeded, not just reached: after a video at 100 s, 1900 s is exactly 1800 s
// later and still refused, while 1900.5 s is accepted. Before lastWatchedRewarded is set here,
// time 0 is refused but one frame later is enough.
TEST_F(TheManagerTest, RewardedVideoWaitsHalfAnHourAfterTheLastOne) {
    engine::Time::time = 0;
    EXPECT_FALSE(TheManager::shouldRewardedVideoEnabled());
    engine::Time::time = 1.0f / 60;
    EXPECT_TRUE(TheManager::shouldRewardedVideoEnabled());
    TheManager::lastWatchedRewarded = 100;
    engine::Time::time = 1900;
    EXPECT_FALSE(TheManager::shouldRewardedVideoEnabled());
    engine::Time::time = 1900.5f;
    EXPECT_TRUE(TheManager::shouldRewardedVideoEnabled());
}

// Both settings read as 0 while nothing is stored. The two stored values differ, so a reader using
// the other's key would be noticed.
TEST_F(TheManagerTest, SettingsReaders) {
    EXPECT_EQ(TheManager::currentGraphicsLevel(), 0);
    EXPECT_EQ(TheManager::currentGearShiftingType(), 0);
    keys::CurrentGraphicsLevel.Set(2);
    keys::CurrentGearShiftingType.Set(1);
    EXPECT_EQ(TheManager::currentGraphicsLevel(), 2);
    EXPECT_EQ(TheManager::currentGearShiftingType(), 1);
}

} // namespace
} // namespace game::test
