// Each mover's position or angle at set times, and each self-removing object at its time.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/props/Destroyers.h"
#include "game/props/Movers.h"
#include "tests/game/props/PropsTest.h"

#include <cmath>
#include <vector>

namespace game::test {
namespace {

using engine::GameObject;

// Runs the moving and self-removing props frame by frame in the headless game and compares them
// with values worked out by hand. Both tests walk a table: each case builds one object with its
// fields set before it wakes, advances a whole number of 1/60 s frames, then reads the transform
// or looks the object up by its path. The time scale and the current scene are shared state, so
// each case runs its own SetUp and TearDown.
class MoversTest : public PropsTest {};

// Degrees from a to b the short way round, so 359.99 reads as next to 0.
float AngleDiff(float a, float b) {
    // fmod drops whole turns and the next line takes the shorter arc, so the result lies within 0
    // to 180: 350 and 10 are 340 apart one way and 20 the other, which gives 20.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Times count from the frame in which the prop's Start ran. Tweens move from the next frame on, so
// they are exactly at their times; per-frame rotators have also turned in the start frame.
TEST_F(MoversTest, EachMoverIsWhereItShouldBeAtItsTimes) {
    constexpr float kFrame = 1.0f / 60;
    struct Sample {
        float seconds, expected;
    };
    struct Case {
        const char* name;
        // Half speed in the rotator cases tells the two clocks apart: in game time the turn is 90
        // * 0.5 * 61/60 = 45.75 degrees, in real time 91.5.
        float timeScale;
        std::function<GameObject*()> build;
        std::function<float(GameObject*)> read;
        bool angle;
        // Must rise in time, since the loop only steps forward from one sample to the next.
        std::vector<Sample> samples;
    };
    auto eulerY = [](GameObject* g) { return g->transform()->eulerAngles().y; };
    const std::vector<Case> cases = {
        {"platform: 3 s each way for a moving time of 2",
         1,
         [] {
             return Build("Platform", [](GameObject& g) {
                 auto* m = g.AddComponent<PlatformMover>();
                 m->moveDistance = {0, 0, 6};
                 m->movingTime = 2;
             });
         },
         [](GameObject* g) { return g->transform()->localPosition.z; },
         false,
         {{1.5f, 3}, {3, 6}, {4.5f, 3}, {6, 0}, {7.5f, 3}}},
        {"hammer: to its z angle in 3 s and back",
         1,
         [] { return Build("Hammer", [](GameObject& g) { g.AddComponent<HammerMover>()->rotateZ = 60; }); },
         [](GameObject* g) { return g->transform()->eulerAngles().z; },
         true,
         {{1.5f, 30}, {3, 60}, {6, 0}}},
        {"rotator in game time",
         0.5f,
         [] {
             return Build("Rotator",
                          [](GameObject& g) { g.AddComponent<ObjectRotator>()->rot_speed_y = 90; });
         },
         eulerY,
         true,
         {{1, 90 * 0.5f * (1 + kFrame)}}},
        {"rotator in real time",
         0.5f,
         [] {
             return Build("Rotator", [](GameObject& g) {
                 auto* r = g.AddComponent<ObjectRotator>();
                 r->rot_speed_y = 90;
                 r->useUnscaledTime = true;
             });
         },
         eulerY,
         true,
         {{1, 90 * (1 + kFrame)}}},
        {"local rotator: its own axes, in real time",
         0.5f,
         [] {
             return Build("Rotator", [](GameObject& g) {
                 auto* r = g.AddComponent<ObjectRotator>();
                 r->rot_speed_y = 90;
                 r->local = true;
             });
         },
         eulerY,
         true,
         {{1, 90 * (1 + kFrame)}}},
        // 61 frames of 1/60 s hold 50 whole physics steps of 0.02 s.
        {"turner: degrees per physics step",
         1,
         [] { return Build("Turner", [](GameObject& g) { g.AddComponent<BasicTurner>()->speed = 1; }); },
         [](GameObject* g) { return g->transform()->eulerAngles().x; },
         true,
         {{1, 50}}},
        {"rigid-body rotator: 0.7 of its velocity, through the physics",
         1,
         [] {
             return Build("Turnstile", [](GameObject& g) {
                 auto* body = g.AddComponent<engine::Rigidbody>();
                 body->isKinematic = true;
                 body->useGravity = false;
                 // Fifty physics steps of 0.02 s make one second, and 0.7 of 100 degrees a second
                 // gives the expected 70 degrees.
                 g.AddComponent<RigidbodyRotator>()->velocity = {0, 100, 0};
             });
         },
         eulerY,
         true,
         {{1, 50 * 0.7f * 100 * 0.02f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set before the object is built, because the rotators already turn in the start frame:
        // with that frame at full speed, the game-time case would read 0.75 degrees too far.
        engine::Time::timeScale = c.timeScale;
        GameObject* g = c.build();
        Frames(1); // Start
        int frames = 0;
        for (const Sample& s : c.samples) {
            // Rounded, as a product just under a whole number would lose a frame if cut off. The
            // platform's samples fall on frames 90, 180, 270, 360 and 450, so each pass steps 90.
            const int at = static_cast<int>(std::lround(s.seconds * 60));
            Frames(at - frames);
            frames = at;
            const float v = c.read(g);
            if (c.angle)
                EXPECT_NEAR(AngleDiff(v, s.expected), 0, 0.01f) << "at " << s.seconds << " s: " << v;
            else
                EXPECT_NEAR(v, s.expected, 1e-3f) << "at " << s.seconds << " s";
        }
        TearDown();
    }
}

TEST_F(MoversTest, SelfRemovingObjectsGoAtTheirTimes) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float goneAfter; // seconds from creation
    };
    const std::vector<Case> cases = {
        {"timed", [](GameObject& g) { g.AddComponent<TimedDestroyer>()->time = 1; }, 1},
        {"timed, one of a group", [](GameObject& g) { g.AddComponent<TimedDestroyerMultiple>()->time = 1; },
         1},
        {"counting its frames", [](GameObject& g) { g.AddComponent<destroyAfter>()->destroyTime = 1; }, 1},
        {"counting, the default 5 s", [](GameObject& g) { g.AddComponent<destroyAfter>(); }, 5},
        {"blast sphere: half a second after its first frame",
         [](GameObject& g) { g.AddComponent<bomsphere>(); }, 0.5f + 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Build("Prop", c.add);
        const int due = static_cast<int>(std::lround(c.goneAfter * 60));
        // Counted from creation, with no start frame run first. For 1 s, due is 60: the object
        // must exist after 58 frames and be gone after 61. The blast sphere's due is 31, checked
        // at 29 and 32.
        Frames(due - 2);
        EXPECT_TRUE(Exists("/Prop")) << "still there two frames before";
        Frames(3);
        EXPECT_FALSE(Exists("/Prop")) << "gone by the frame after";
        TearDown();
    }
}

} // namespace
} // namespace game::test
