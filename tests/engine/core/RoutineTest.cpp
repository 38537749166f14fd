// Routines: waits in game and real time, frames, conditions, and their end with their object.
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts in steps how far each kind of routine has come while the frame loop runs a known number
// of frames. StartRoutine runs a body up to its first wait, and later frames resume it when the
// wait is over. The fixture gives each test an empty scene, one Waiter and a clock of 1/60 s a
// frame, so 60 frames are one second.
struct Waiter : Behaviour {
    int steps = 0;
    bool flag = false;
    Routine GameWait() {
        ++steps;
        co_await WaitSeconds(1);
        ++steps;
    }
    Routine RealWait() {
        ++steps;
        co_await WaitRealSeconds(1);
        ++steps;
    }
    Routine Frames() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        ++steps;
    }
    Routine Inner() {
        co_await WaitSeconds(0.5);
        steps += 10;
    }
    Routine Outer() {
        // The inner routine adds 10 before this one adds 1, so a total of 11 shows that both
        // finished.
        co_await StartRoutine(Inner());
        ++steps;
    }
    Routine Fixed() {
        for (;;) {
            co_await WaitFixedStep();
            ++steps;
        }
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class Routines : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        // With the real clock the number of frames in a wait would depend on the machine, and the
        // exact counts below would not hold.
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
        w = GameObject::Create("W")->AddComponent<Waiter>();
    }
    void TearDown() override { Scene::ResetAll(); }
    Waiter* w = nullptr;
};

} // namespace

TEST_F(Routines, RunsAtOnceUntilItsFirstWait) {
    w->StartRoutine(w->GameWait());
    EXPECT_EQ(w->steps, 1);
    // 59 frames are about 0.983 s, just short of the one second wait; the 60th completes it.
    FrameLoop::RunFrames(59);
    EXPECT_EQ(w->steps, 1);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(Routines, GameTimeWaitStopsAtTimeScaleZeroRealTimeDoesNot) {
    Waiter* real = GameObject::Create("R")->AddComponent<Waiter>();
    w->StartRoutine(w->GameWait());
    real->StartRoutine(real->RealWait());
    Time::timeScale = 0;
    // 120 frames are two real seconds, enough for the real wait, while the game wait still has its
    // whole second ahead and needs the 60 frames further down.
    FrameLoop::RunFrames(120);
    EXPECT_EQ(w->steps, 1) << "game time stands still";
    EXPECT_EQ(real->steps, 2) << "real time goes on";
    Time::timeScale = 1;
    FrameLoop::RunFrames(60);
    EXPECT_EQ(w->steps, 2);
}

TEST_F(Routines, DeactivatingTheObjectStopsThem) {
    w->StartRoutine(w->Frames());
    FrameLoop::RunFrames(3);
    // One step at the start and one for each of three frames.
    EXPECT_EQ(w->steps, 4);
    w->gameObject()->SetActive(false);
    FrameLoop::RunFrames(3);
    w->gameObject()->SetActive(true);
    FrameLoop::RunFrames(3);
    EXPECT_EQ(w->steps, 4) << "a stopped routine does not come back with its object";
    EXPECT_EQ(Scene::Current().runningRoutineCount(), 0u);

    // Disabling only the behaviour keeps them going.
    w->StartRoutine(w->Frames());
    w->SetEnabled(false);
    FrameLoop::RunFrames(2);
    // 4 from before, 1 at the second start and 2 for the frames.
    EXPECT_EQ(w->steps, 7);
}

TEST_F(Routines, DestroyingTheBehaviourStopsThem) {
    w->StartRoutine(w->Frames());
    Scene::Current().Destroy(w->gameObject());
    FrameLoop::RunFrames(3);
    EXPECT_EQ(Scene::Current().runningRoutineCount(), 0u);
}

TEST_F(Routines, StopByHandleUntilAndNested) {
    RoutineHandle h = w->StartRoutine(w->Frames());
    EXPECT_TRUE(h.IsRunning());
    w->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    FrameLoop::RunFrames(2);
    // The single step was taken inside StartRoutine, before the stop.
    EXPECT_EQ(w->steps, 1);

    w->steps = 0;
    w->StartRoutine(w->Until());
    FrameLoop::RunFrames(5);
    EXPECT_EQ(w->steps, 0);
    w->flag = true;
    FrameLoop::RunFrame();
    EXPECT_EQ(w->steps, 1);

    w->steps = 0;
    w->StartRoutine(w->Outer());
    // 29 frames are about 0.483 s, so the inner wait of 0.5 s is still open.
    FrameLoop::RunFrames(29);
    EXPECT_EQ(w->steps, 0);
    FrameLoop::RunFrames(2); // inner ends at 0.5 s, the outer resumes after it
    EXPECT_EQ(w->steps, 11);
}

TEST_F(Routines, FixedStepWaitsFollowPhysicsSteps) {
    w->StartRoutine(w->Fixed());
    FrameLoop::RunFrames(60);
    // 50 steps in one second means a fixed step of 0.02 s; the start adds none, because the wait
    // comes before the count.
    EXPECT_EQ(w->steps, 50);
}

TEST_F(Routines, ExceptionIsLoggedWithItsObject) {
    LogCapture log;
    w->StartRoutine(w->Throws(), "Throws");
    // The throw comes after a frame wait, so it happens inside the loop: it must end as a log
    // entry and a removed routine, not leave RunFrames.
    FrameLoop::RunFrames(2);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_TRUE(log.Contains("Throws"));
    EXPECT_EQ(Scene::Current().runningRoutineCount(), 0u);
}
