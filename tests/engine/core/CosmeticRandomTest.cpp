// The cosmetic stream: one name always gives one stream, and its ranges keep to their bounds.
#include "engine/core/CosmeticRandom.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

// Draws 1000 values each from four named streams: two of the same name in step, one of another
// name, and one used for its ranges.
TEST(CosmeticRandom, ANameGivesOneStreamInsideItsRangesAndTheGamesSequenceStays) {
    Random::Seed(3);
    // The first number after the seed is noted and the seed set again, so the last check fails if
    // any cosmetic draw in between moved Random on.
    uint32_t expected = Random::Next();
    Random::Seed(3);

    CosmeticRandom a = CosmeticRandom::ForName("Smoke"), b = CosmeticRandom::ForName("Smoke");
    CosmeticRandom other = CosmeticRandom::ForName("Dust"), ranges = CosmeticRandom::ForName("Spark");
    int differs = 0;
    std::set<int> picks;
    for (int i = 0; i < 1000; ++i) {
        uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs += x != other.Next();
        float f = ranges.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LT(f, 1.0f);
        int k = ranges.Range(2, 5);
        EXPECT_TRUE(k >= 2 && k < 5) << k;
        picks.insert(k);
    }
    // Two different streams may agree now and then by chance, so up to nine equal draws are let
    // pass.
    EXPECT_GT(differs, 990) << "another name, another stream";
    EXPECT_EQ(picks.size(), 3u) << "every value of the range comes up";
    EXPECT_EQ(ranges.Range(4, 4), 4) << "an empty range gives its start";
    EXPECT_NE(CosmeticRandom(0).Next(), 0u) << "a zero seed would repeat zero for ever";
    EXPECT_EQ(Random::Next(), expected);
}

} // namespace
} // namespace engine
