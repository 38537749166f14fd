// Smooth interface edges: a strip on the outline only, one pixel wide, fading out.
#include "engine/render/UiFringe.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(UiFringe, ARectangleGetsStripsOnItsFourSidesButNotItsDiagonal) {
    // Two triangles sharing the diagonal from (10, 10) to (110, 60).
    std::vector<vec2> tri = {{10, 10}, {110, 10}, {110, 60}, {10, 10}, {110, 60}, {10, 60}};
    std::vector<vec2> uv(6, vec2(0.5f));
    std::vector<FringeVertex> out;
    AppendWithFringe(tri, uv, 1, out);
    ASSERT_EQ(out.size(), 6u + 4 * 6);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(out[i].alpha, 1);
    for (size_t i = 6; i < out.size(); ++i) {
        const FringeVertex& v = out[i];
        bool inside = v.position.x >= 10 && v.position.x <= 110 && v.position.y >= 10 && v.position.y <= 60;
        if (v.alpha == 1) {
            EXPECT_TRUE(inside);
        } else {
            EXPECT_EQ(v.alpha, 0);
            EXPECT_FALSE(inside);
            // Corners mitre out along both edges: one pixel each way.
            EXPECT_NEAR(std::min(std::abs(v.position.x - 9), std::abs(v.position.x - 111)), 0, 1e-4);
            EXPECT_NEAR(std::min(std::abs(v.position.y - 9), std::abs(v.position.y - 61)), 0, 1e-4);
        }
    }
}

TEST(UiFringe, NoWidthOrNoTrianglesAddNoStrips) {
    std::vector<vec2> tri = {{0, 0}, {10, 0}, {0, 10}};
    std::vector<FringeVertex> out;
    AppendWithFringe(tri, {}, 0, out);
    EXPECT_EQ(out.size(), 3u);
    out.clear();
    AppendWithFringe({}, {}, 1, out);
    EXPECT_TRUE(out.empty());
}

} // namespace
