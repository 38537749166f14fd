// Object tweens through the frame loop: timing, loops, named coordinates, replacement, time scale,
// cancelling, and objects that go away.
#include "engine/tween/Tween.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

// The tests drive the real frame loop with a fixed clock that advances this much per frame, so a
// tween's progress can be worked out from the number of frames run. The fixture installs the tween
// system on an empty scene and loop. Each test then starts tweens, runs frames and reads the
// transforms back. Most durations and waits are whole numbers of frames, which is why some ends
// can be compared exactly.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTol = 1e-3f;

class TweenTest : public testing::Test {
protected:
    // Install comes last: the hooks are emptied first, so that nothing from an earlier test runs
    // and whatever Install sets up is not wiped again.
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(kFrame));
        Tween::CancelAll();
        Tween::Install();
    }
    // Many onComplete lambdas refer to locals of a test body that has returned by now, so no tween
    // may live past this point.
    void TearDown() override {
        Tween::CancelAll();
        Scene::ResetAll();
        FrameLoop::ClearHooks();
    }
    // Rounds to the nearest whole frame: 0.25 s is 15 frames and 1.1 s is 66. Without the added
    // 0.5 the cast would cut a quotient such as 29.999 down to 29 and end a tween one frame late.
    static void Seconds(double s) { FrameLoop::RunFrames(static_cast<int>(s / kFrame + 0.5)); }
    // The object gets no parent, so the tests can read this local position back as the world
    // position.
    static GameObject* Make(const char* name, vec3 position = vec3(0)) {
        GameObject* g = GameObject::Create(name);
        g->transform()->localPosition = position;
        return g;
    }
};

// Compares each component on its own, so a failure names the axis. A tolerance of 0 asks for exact
// equality.
void ExpectVec(vec3 actual, vec3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Starts a one-second move in its first Update, as game code does.
struct StartsMoveInUpdate : Behaviour {
    // Keeps Update from starting the move again each frame, which would replace the running one
    // before it got anywhere.
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        Tween::MoveTo(gameObject(), TweenTarget::X(1), {.duration = 1});
    }
};

} // namespace

TEST_F(TweenTest, ATweenStartedDuringAFrameTakesItsWholeDurationFromThere) {
    GameObject* g = Make("Sign");
    g->AddComponent<StartsMoveInUpdate>();
    // This frame runs the Update that starts the move. The tween must not also advance in it, so x
    // is still 0.
    FrameLoop::RunFrame();
    EXPECT_EQ(g->transform()->position().x, 0);
    // 59 of the 60 frames of one second. Had the starting frame counted, the move would already be
    // complete here.
    FrameLoop::RunFrames(59);
    EXPECT_LT(g->transform()->position().x, 1);
    FrameLoop::RunFrame();
    EXPECT_EQ(g->transform()->position().x, 1);
}

TEST_F(TweenTest, PingPongGoesThereAndComesBackInTwiceTheDuration) {
    GameObject* g = Make("Bike");
    int completions = 0;
    // Three units in three seconds without easing, so on the way out x equals the seconds elapsed.
    // The checks fall at 1.5, 3, 4.5, 6 and 9 s and read 1.5, 3, 1.5, 0 and 3.
    auto h =
        Tween::MoveTo(g, TweenTarget::X(3),
                      {.duration = 3, .loop = TweenLoop::PingPong, .onComplete = [&] { ++completions; }});
    Seconds(1.5);
    EXPECT_NEAR(g->transform()->position().x, 1.5f, kTol);
    Seconds(1.5);
    EXPECT_NEAR(g->transform()->position().x, 3, kTol);
    Seconds(1.5);
    EXPECT_NEAR(g->transform()->position().x, 1.5f, kTol); // on the way back
    Seconds(1.5);
    EXPECT_NEAR(g->transform()->position().x, 0, kTol);
    Seconds(3);
    EXPECT_NEAR(g->transform()->position().x, 3, kTol); // and out again
    EXPECT_TRUE(Tween::IsRunning(h));
    EXPECT_EQ(completions, 0); // a ping-pong never ends by itself
}

TEST_F(TweenTest, EndsOnTheTargetAfterDelayAndDurationThenCallsBackOnce) {
    GameObject* g = Make("Gate", {1, 0, 0});
    int completions = 0;
    auto h = Tween::MoveTo(
        g, TweenTarget::X(5),
        {.duration = 1, .delay = 1, .easing = Easing::InQuad, .onComplete = [&] { ++completions; }});
    Seconds(0.5);
    // The start values are taken when the delay ends, so a move during the delay is where it starts.
    g->transform()->localPosition.x = 3;
    // Progress 0.5 squared is 0.25, and 3 + 0.25 * 2 = 3.5. A start value taken at the call, x =
    // 1, would give 2 instead.
    Seconds(1.0); // 0.5 s into the tween: eased progress 0.25 from 3 to 5
    EXPECT_NEAR(g->transform()->position().x, 3.5f, kTol);
    EXPECT_EQ(completions, 0);
    Seconds(0.5);
    EXPECT_EQ(g->transform()->position().x, 5); // exactly on the target
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsRunning(h));
    // Runs on well past the end to show that the callback is not repeated.
    Seconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyTheNamedCoordinatesChangeInTheTweensSpace) {
    // A turned, offset, scaled parent makes world and local values differ on every axis.
    struct Case {
        const char* name;
        // Starts the tween with default options; the checks below rely on a default duration of
        // one second.
        std::function<TweenHandle(GameObject*)> start;
        // Reads the value in the same space the tween works in, world or local, so that before,
        // half and after can be compared.
        std::function<vec3(const Transform&)> read;
        // Index of the one named coordinate: 0 for x, 1 for y, 2 for z.
        int axis;
        float target;
    };
    const Case cases[] = {
        {"MoveTo", [](GameObject* g) { return Tween::MoveTo(g, TweenTarget::Y(7)); },
         [](const Transform& t) { return t.position(); }, 1, 7},
        {"MoveLocalTo", [](GameObject* g) { return Tween::MoveLocalTo(g, TweenTarget::X(-2)); },
         [](const Transform& t) { return t.localPosition; }, 0, -2},
        {"RotateTo", [](GameObject* g) { return Tween::RotateTo(g, TweenTarget::Y(200)); },
         [](const Transform& t) { return t.eulerAngles(); }, 1, 200},
        {"RotateLocalTo", [](GameObject* g) { return Tween::RotateLocalTo(g, TweenTarget::Z(45)); },
         [](const Transform& t) { return t.localEulerAngles(); }, 2, 45},
        {"ScaleTo", [](GameObject* g) { return Tween::ScaleTo(g, TweenTarget::Z(3)); },
         [](const Transform& t) { return t.localScale; }, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make("Parent", {10, -4, 2});
        parent->transform()->localRotation = Euler(0, 90, 0);
        parent->transform()->localScale = vec3(2);
        GameObject* g = Scene::Current().Create("Child", parent->transform());
        g->transform()->localPosition = {1, 2, 3};
        g->transform()->localRotation = Euler(10, 30, 20);
        g->transform()->localScale = {1.5f, 0.5f, 1};
        // Read back rather than written out, because the world values depend on the parent. For
        // MoveTo, y starts at -4 + 2 * 2 = 0, so halfway to 7 is 3.5.
        const vec3 before = c.read(*g->transform());
        c.start(g);
        Seconds(0.5);
        vec3 half = c.read(*g->transform());
        EXPECT_NEAR(half[c.axis], (before[c.axis] + c.target) / 2, 0.01f);
        // 1.1 s in all, a little past the end, so the final values are in place.
        Seconds(0.6);
        vec3 after = c.read(*g->transform());
        // The named axis must be on its target and the other two back at their values from before,
        // even where the parent's turn mixes the axes.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(after[i], i == c.axis ? c.target : before[i], kTol) << "axis " << i;
        Scene::Current().DestroyImmediate(parent);
    }
}

TEST_F(TweenTest, OtherCodeKeepsMovingTheUnnamedCoordinates) {
    GameObject* g = Make("Rider");
    // After 60 frames, half of the two seconds, x is 2. The 60 steps of 0.1 bring y to 6; a tween
    // that wrote back a stored y would undo them.
    Tween::MoveTo(g, TweenTarget::X(4), {.duration = 2});
    for (int i = 0; i < 60; ++i) {
        g->transform()->localPosition.y += 0.1f; // falling, driving, whatever else moves it
        FrameLoop::RunFrame();
    }
    ExpectVec(g->transform()->position(), {2, 6, 0});
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
    GameObject* g = Make("Wheel");
    g->transform()->localRotation = Euler(0, 350, 0);
    // From 350 to 10 is 20 degrees forwards or 340 backwards. A quarter of the short way is 355,
    // and three quarters is 365, read as 5. The long way would be at 265 after a quarter.
    Tween::RotateTo(g, TweenTarget::Y(10), {.duration = 1});
    Seconds(0.25);
    EXPECT_NEAR(g->transform()->eulerAngles().y, 355, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(g->transform()->eulerAngles().y, 5, 0.01f);
}

TEST_F(TweenTest, ANewTweenOfTheSameChannelReplacesTheRunningOne) {
    GameObject* g = Make("Camera");
    bool firstCompleted = false;
    auto first =
        Tween::MoveTo(g, TweenTarget::X(10), {.duration = 2, .onComplete = [&] { firstCompleted = true; }});
    // Runs beside the move on a channel of its own, to show that replacing the move leaves it
    // alone.
    auto scale = Tween::ScaleTo(g, vec3(2), {.duration = 2});
    Seconds(1);
    EXPECT_NEAR(g->transform()->position().x, 5, kTol);
    // A local move is the same channel as a world move.
    auto second = Tween::MoveLocalTo(g, TweenTarget::Make(0, 1, {}), {.duration = 1});
    EXPECT_FALSE(Tween::IsRunning(first));
    // 2.5 s since the start: past the end of the second move, of the scale and of the time the
    // first move would have finished, so firstCompleted would show if it were still running.
    Seconds(1.5);
    ExpectVec(g->transform()->position(), {0, 1, 0});
    EXPECT_FALSE(firstCompleted);
    EXPECT_FALSE(Tween::IsRunning(second));
    // The scale channel ran on untouched.
    ExpectVec(g->transform()->localScale, vec3(2));
    EXPECT_FALSE(Tween::IsRunning(scale));
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroAndUnscaledTimeDoesNot) {
    GameObject* game = Make("World");
    GameObject* menu = Make("Menu");
    Tween::MoveTo(game, TweenTarget::X(1), {.duration = 1});
    Tween::MoveTo(menu, TweenTarget::X(1), {.duration = 1, .ignoreTimeScale = true});
    // Set after both tweens have started, so the scale has to be read as the frames run and not
    // once at the start.
    Time::timeScale = 0;
    Seconds(1.1);
    EXPECT_EQ(game->transform()->position().x, 0);
    EXPECT_EQ(menu->transform()->position().x, 1);
    Time::timeScale = 2; // and scaled time runs faster when the game does
    // 0.25 s at double speed is 0.5 s of scaled time. The move resumes from 0, so the time spent
    // at scale zero has not been counted.
    Seconds(0.25);
    EXPECT_NEAR(game->transform()->position().x, 0.5f, kTol);
}

TEST_F(TweenTest, CancelByObjectStopsItsTweensWhereTheyAre) {
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    bool called = false;
    Tween::MoveTo(a, TweenTarget::X(2), {.onComplete = [&] { called = true; }});
    Tween::ScaleTo(a, vec3(3));
    Tween::MoveTo(b, TweenTarget::X(2));
    Seconds(0.5);
    // Halfway through, x is 1 of 2 and the scale is 2, between 1 and 3. One call stops both
    // channels, leaves the values there and runs no onComplete.
    Tween::Cancel(a);
    EXPECT_FALSE(Tween::IsTweening(a));
    Seconds(1);
    EXPECT_NEAR(a->transform()->position().x, 1, kTol);
    EXPECT_NEAR(a->transform()->localScale.x, 2, kTol);
    EXPECT_FALSE(called);
    EXPECT_EQ(b->transform()->position().x, 2);
}

TEST_F(TweenTest, TweensStopWhenTheirObjectGoesAndWaitWhileItIsInactive) {
    GameObject* gone = Make("Gone");
    GameObject* hidden = Make("Hidden");
    bool called = false;
    Tween::MoveTo(gone, TweenTarget::X(1), {.onComplete = [&] { called = true; }});
    Tween::MoveTo(hidden, TweenTarget::X(1));
    Seconds(0.5);
    Scene::Current().Destroy(gone);
    hidden->SetActive(false);
    // Longer than the half second either tween had left, so both would have finished had they kept
    // running.
    Seconds(1);
    EXPECT_FALSE(called);
    // The waiting tween still counts as running; the one whose object was destroyed has been
    // dropped.
    EXPECT_EQ(Tween::runningCount(), 1);
    EXPECT_NEAR(hidden->transform()->position().x, 0.5f, kTol);
    hidden->SetActive(true);
    // Exactly the remaining half: the tween goes on from 0.5 and has not used up time while
    // inactive.
    Seconds(0.5);
    EXPECT_EQ(hidden->transform()->position().x, 1);
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(TweenTest, CompletionCanChainATweenAndAThrowingOneIsLogged) {
    GameObject* g = Make("Door");
    LogCapture log;
    // The lambdas run inside later frames. The first starts a new tween of the same object and
    // channel while its own is ending, and the new one must not be removed along with it.
    Tween::MoveTo(g, TweenTarget::X(1), {.duration = 0.5f, .onComplete = [g] {
                                             Tween::MoveTo(g, TweenTarget::X(0),
                                                           {.duration = 0.5f, .onComplete = [] {
                                                                throw std::runtime_error("jammed");
                                                            }});
                                         }});
    Seconds(0.5);
    // Exactly 1: the chained move has started but takes no step in this frame, so it needs the
    // next 30 frames in full.
    EXPECT_EQ(g->transform()->position().x, 1);
    EXPECT_TRUE(Tween::IsTweening(g));
    Seconds(0.5);
    EXPECT_EQ(g->transform()->position().x, 0);
    // The exception is caught inside the frame loop, or it would leave Seconds and fail the test.
    // The tween that threw is still removed.
    EXPECT_TRUE(log.Contains("jammed"));
    EXPECT_FALSE(Tween::IsTweening(g));
}

TEST_F(TweenTest, ZeroDurationJumpsToTheTargetOnTheNextFrame) {
    GameObject* g = Make("Marker");
    // A ping-pong otherwise runs until stopped; with no duration there is nothing to swing
    // between, so it ends after one frame on the target.
    Tween::ScaleTo(g, TweenTarget::Y(4), {.duration = 0, .loop = TweenLoop::PingPong});
    FrameLoop::RunFrame();
    ExpectVec(g->transform()->localScale, {1, 4, 1}, 0);
    EXPECT_FALSE(Tween::IsTweening(g));
}
