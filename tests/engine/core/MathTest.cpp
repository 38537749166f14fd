// Rotation conventions and the rounding and number formatting the game's labels rely on.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectVec(vec3 a, vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

TEST(Math, EulerAppliesZThenXThenY) {
    // Each row: angles, a direction, where the rotation takes it.
    struct Case {
        vec3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}}, // positive pitch puts the nose down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  // positive roll lifts the right side
        // Z first, then X, then Y: roll the right axis up, pitch leaves it, yaw 90 keeps it up.
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
        {{30, 0, 90}, {1, 0, 0}, {0, std::cos(0.5236f), std::sin(0.5236f)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec(Euler(c.euler) * c.in, c.out);
    }
    // The composition as the game defines it.
    quat composed = AngleAxis(20, math::Up) * AngleAxis(10, math::Right) * AngleAxis(30, math::Forward);
    EXPECT_NEAR(std::abs(glm::dot(Euler(10, 20, 30), composed)), 1.0f, 1e-6f);
}

TEST(Math, EulerAnglesRoundTripInto0To360) {
    vec3 cases[] = {{0, 0, 0},      {10, 20, 30}, {-10, -20, -30}, {80, 359, 1},
                    {45, 180, 270}, {0, 360, 0},  {-45, 90, 0},    {89.9f, 10, 20}};
    for (vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        vec3 back = EulerAngles(Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation (angles may differ by a full turn or an equivalent triple).
        EXPECT_NEAR(std::abs(glm::dot(Euler(back), Euler(e))), 1.0f, 1e-5f);
    }
    ExpectVec(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
    // Straight down: pitch 90 and the rest folded into yaw.
    vec3 down = EulerAngles(Euler(90, 30, 0));
    EXPECT_NEAR(down.x, 90, 1e-2f);
    EXPECT_NEAR(down.y, 30, 1e-2f);
}

TEST(Math, LookRotationAndAngles) {
    quat q = LookRotation({1, 0, 0});
    ExpectVec(q * math::Forward, {1, 0, 0});
    ExpectVec(q * math::Up, {0, 1, 0});
    EXPECT_NEAR(EulerAngles(q).y, 90, 1e-3f);
    EXPECT_NEAR(Angle(vec3(1, 0, 0), vec3(0, 0, 1)), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, math::Up), 90, 1e-4f);
    EXPECT_NEAR(SignedAngle({1, 0, 0}, {0, 0, 1}, math::Up), -90, 1e-4f);
    EXPECT_NEAR(DeltaAngle(350, 10), 20, 1e-4f);
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Repeat(-1, 360), 359, 1e-4f);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
}

TEST(Math, RoundHalfEven) {
    struct Case {
        double in;
        int32_t out;
    } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},   {-2.5, -2},     {7.5, 8}, {-0.5, 0},
                 {2.4999, 2}, {2.5001, 3}, {-1.5, -2}, {1234.5, 1234}, {0.0, 0}};
    for (auto c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(1e12), INT32_MAX);
    EXPECT_EQ(RoundHalfEven(-1e12), INT32_MIN);
    // A float product that lands on an exact half still rounds to even.
    EXPECT_EQ(RoundHalfEven(static_cast<float>(5) * 0.5f), 2);
}

TEST(Math, FormatGrouped) {
    struct Case {
        int64_t in;
        const char* out;
    } cases[] = {{0, "0"},
                 {7, "7"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-1234, "-1,234"},
                 {-999, "-999"},
                 {100000, "100,000"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (auto c : cases)
        EXPECT_EQ(FormatGrouped(c.in), c.out) << c.in;
}
