// Easing values at fixed points for every curve, and the names content uses.
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Lists each curve with its content name and its expected values, and runs both tests over that
// one table: the first evaluates the curves, the second turns names into values and back. A row
// added to the table is therefore covered by both.
struct EaseCase {
    Easing easing;
    const char* name;
    // Results at progress 0, 0.25, 0.5 and 1. Between the ends they may leave 0..1: easeInBack is
    // about -0.088 at 0.5.
    float at0, at25, at50, at100;
};

// Reference values from the closed forms of each curve, worked out independently.
constexpr EaseCase kCases[] = {
    {Easing::Linear, "linear", 0, 0.25f, 0.5f, 1},
    {Easing::InQuad, "easeInQuad", 0, 0.0625f, 0.25f, 1},
    {Easing::OutQuad, "easeOutQuad", 0, 0.4375f, 0.75f, 1},
    {Easing::InOutQuad, "easeInOutQuad", 0, 0.125f, 0.5f, 1},
    {Easing::InCubic, "easeInCubic", 0, 0.015625f, 0.125f, 1},
    {Easing::OutCubic, "easeOutCubic", 0, 0.578125f, 0.875f, 1},
    {Easing::InOutCubic, "easeInOutCubic", 0, 0.0625f, 0.5f, 1},
    {Easing::InSine, "easeInSine", 0, 0.0761205f, 0.2928932f, 1},
    {Easing::OutSine, "easeOutSine", 0, 0.3826834f, 0.7071068f, 1},
    {Easing::InOutSine, "easeInOutSine", 0, 0.1464466f, 0.5f, 1},
    {Easing::InExpo, "easeInExpo", 0, 0.0055243f, 0.03125f, 1},
    {Easing::OutExpo, "easeOutExpo", 0, 0.8232233f, 0.96875f, 1},
    {Easing::InOutExpo, "easeInOutExpo", 0, 0.015625f, 0.5f, 1},
    {Easing::InBack, "easeInBack", 0, -0.0641366f, -0.0876975f, 1},
    {Easing::OutBack, "easeOutBack", 0, 0.8174097f, 1.0876975f, 1},
    {Easing::InOutBack, "easeInOutBack", 0, -0.0996818f, 0.5f, 1},
};

} // namespace

TEST(Easing, ValuesAtFixedPoints) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly so that a tween starts and lands on its very values. For
        // easeInExpo the formula 2^(10t - 10) gives about 0.001 at 0, so an exact 0 needs a case
        // of its own.
        EXPECT_EQ(Ease(c.easing, 0), c.at0);
        EXPECT_NEAR(Ease(c.easing, 0.25f), c.at25, 1e-6);
        EXPECT_NEAR(Ease(c.easing, 0.5f), c.at50, 1e-6);
        EXPECT_EQ(Ease(c.easing, 1), c.at100);
        // Progress outside 0..1 holds at the ends instead of running off the curve.
        EXPECT_EQ(Ease(c.easing, -0.5f), 0);
        EXPECT_EQ(Ease(c.easing, 1.5f), 1);
    }
}

TEST(Easing, NamesRoundTripAndUnknownNamesFail) {
    for (const auto& c : kCases) {
        EXPECT_EQ(EasingName(c.easing), c.name);
        Easing parsed = Easing::Linear;
        EXPECT_TRUE(ParseEasing(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.easing) << c.name;
    }
    // Starts from a value other than the first curve, so a failed parse that reset it to Linear
    // would show. The first name differs from a valid one only in its capitals, so case matters.
    Easing untouched = Easing::OutBack;
    EXPECT_FALSE(ParseEasing("easeinquad", untouched));
    EXPECT_FALSE(ParseEasing("", untouched));
    EXPECT_EQ(untouched, Easing::OutBack);
}
