// The automatic render scale against simulated renderers whose frame time follows the pixels drawn.
#include "engine/render/RenderScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using engine::RenderScale;

constexpr float kTarget = 1.0f / 60;

// Runs `seconds` of frames; a frame takes the longer of the target (the frame cap) and the renderer's
// time at the scale in use. Returns how many times the scale changed.
int RunFrames(RenderScale& r, float seconds, const std::function<float(float)>& frameAt, float maxScale = 1) {
    int changes = 0;
    float scale = r.value();
    for (float t = 0; t < seconds;) {
        float frame = std::max(kTarget, frameAt(scale));
        float next = r.Update(frame, kTarget, maxScale);
        if (next != scale) ++changes;
        scale = next;
        t += frame;
    }
    return changes;
}

} // namespace

TEST(RenderScale, FollowsWhatTheRendererCanAfford) {
    RenderScale r;
    RunFrames(r, 10, [](float) { return kTarget; });
    EXPECT_EQ(r.value(), 1) << "a renderer that keeps up draws at full size";

    // Twice too slow at full size, whatever the scale: down to the floor, never below.
    RunFrames(r, 10, [](float) { return 2 * kTarget; });
    EXPECT_FLOAT_EQ(r.value(), RenderScale::kMinimum);

    // Fast again: back up, but not past the scale the settings allow.
    RunFrames(
        r, 60, [](float) { return kTarget; }, 0.8f);
    EXPECT_FLOAT_EQ(r.value(), 0.8f);
    RunFrames(r, 60, [](float) { return kTarget; });
    EXPECT_FLOAT_EQ(r.value(), 1);
}

TEST(RenderScale, ARaisedSettingIsDrawnAtOnce) {
    // A run on a fixed clock reads every frame as on time: after the set scale went down and up again it
    // draws at the set scale from the next frame, not after minutes of steps back up.
    RenderScale r;
    RunFrames(
        r, 5, [](float) { return kTarget; }, 0.6f);
    EXPECT_FLOAT_EQ(r.value(), 0.6f);
    EXPECT_FLOAT_EQ(r.Update(kTarget, kTarget, 1), 1);
    // A lower setting still caps it at once, and a slow renderer still steps down from the raised one.
    EXPECT_FLOAT_EQ(r.Update(kTarget, kTarget, 0.7f), 0.7f);
    r.Update(kTarget, kTarget, 1);
    RunFrames(r, 10, [](float) { return 2 * kTarget; });
    EXPECT_FLOAT_EQ(r.value(), RenderScale::kMinimum);
}

TEST(RenderScale, SettlesWhereTheRendererKeepsUpAndTriesAgainLessOften) {
    // Fill-bound: the frame time follows the pixel count, on time at 70 % of the window's size.
    auto fill = [](float s) { return kTarget * (s * s) / (0.7f * 0.7f); };
    RenderScale r;
    RunFrames(r, 20, fill);
    EXPECT_NEAR(r.value(), 0.7f, 0.06f);
    int early = RunFrames(r, 30, fill);
    int late = RunFrames(r, 30, fill);
    EXPECT_NEAR(r.value(), 0.7f, 0.06f);
    EXPECT_LE(late, early) << "the tries to grow back thin out";
    EXPECT_LE(late, 6) << "no hunting";
}

TEST(RenderScale, OneLongFrameIsNotTakenForASlowRenderer) {
    // A hitch or the window being dragged: one frame of seconds among frames on time.
    for (float hitch : {0.5f, 3.0f, 30.0f}) {
        SCOPED_TRACE(hitch);
        RenderScale r;
        RunFrames(r, 5, [](float) { return kTarget; });
        float lowest = r.Update(hitch, kTarget, 1);
        for (int frame = 0; frame < 60 * 10; ++frame)
            lowest = std::min(lowest, r.Update(kTarget, kTarget, 1));
        EXPECT_GE(lowest, 0.9f) << "two steps down at most, as for a few late frames";
        EXPECT_EQ(r.value(), 1) << "and back up while the frames are on time";
    }
}
