// The interface faders' alpha, the frame-time label's text, the exhaust smoke (never in the garage's
// scenes, hung on the ride's chassis elsewhere) and the props demo scene as a whole.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/props/Camera_Flyby.h"
#include "game/props/ExhaustParticleSpawner.h"
#include "game/props/Faders.h"
#include "game/props/fps.h"
#include "kits/vehicle/MotorcycleController.h"
#include "tests/game/props/PropsTest.h"

#include <vector>

namespace game::test {
namespace {

using engine::GameObject;

// Builds small objects in code or loads a scene, steps a known number of frames, and then looks
// objects up by path to see what has changed or gone. Most expected values are arithmetic on the
// frame time, normally 1/60 s here, so changing that step means working them out again. Two tests
// call SetUp and TearDown themselves to get a clean world halfway through. The smoke tests add
// their own content root and a ride registered in TheManager, which is where the spawner finds the
// chassis.
class EffectsTest : public PropsTest {};

TEST_F(EffectsTest, TheFadeOutRemovesItsObjectJustAfterItsDurationAndTheFadeInStopsAtOne) {
    Build("Out", [](GameObject& g) {
        g.AddComponent<engine::Widget>();
        g.AddComponent<StartAlphaFaderUpdate>()->duration = 0.5f;
    });
    // The fade-in keeps its object, so its widget can be held by pointer. The fade-out deletes its
    // object and is therefore looked up by path each time.
    auto* in = Build("In", [](GameObject& g) {
                   g.AddComponent<engine::Widget>();
                   g.AddComponent<AlphaFaderClose>()->duration = 0.5f;
               })->GetComponent<engine::Widget>();
    // 15 frames are 0.25 s, half of the duration, so both faders stand at 0.5, one falling and the
    // other rising.
    Frames(15);
    EXPECT_NEAR(Get<engine::Widget>("/Out")->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(in->alpha, 0.5f, 1e-4f);
    // Frame 29 is at 0.483 s and frame 31 at 0.517 s. Frame 30 is not tested because summed steps
    // of 1/60 may land on either side of 0.5.
    Frames(14);
    EXPECT_TRUE(Exists("/Out"));
    Frames(2);
    EXPECT_FALSE(Exists("/Out")) << "gone on the first frame after half a second";
    // By now 91 frames, about 1.5 s, have passed; without a limit the alpha would be near 3.
    Frames(60);
    EXPECT_EQ(in->alpha, 1.0f) << "never above 1";
}

// A duration of 0, also on a frame of no time (0 / 0), takes effect in the first frame.
TEST_F(EffectsTest, FadersWithADurationOfZeroTakeEffectAtOnce) {
    // With a normal frame, dividing by the zero duration gives infinity, which a clamp can handle.
    // With no frame time it gives NaN, for which every ordering comparison is false, so a plain
    // "has it finished" test would never succeed.
    for (double frame : {1.0 / 60, 0.0}) {
        SCOPED_TRACE(frame);
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so both must tolerate being repeated.
        SetUp();
        FrameSeconds(frame);
        Build("Out", [](GameObject& g) {
            g.AddComponent<engine::Widget>();
            g.AddComponent<StartAlphaFaderUpdate>()->duration = 0;
        });
        Build("In", [](GameObject& g) {
            g.AddComponent<engine::Widget>();
            g.AddComponent<AlphaFaderClose>()->duration = 0;
        });
        Frames(1);
        EXPECT_FALSE(Exists("/Out"));
        EXPECT_EQ(Get<engine::Widget>("/In")->alpha, 1.0f);
        TearDown();
    }
}

TEST_F(EffectsTest, TheFrameTimeLabelShowsTheSmoothedFrameTime) {
    struct Case {
        float frameTime;
        const char* text;
    };
    // A frame time of 0 must print 0 fps instead of dividing by it. Otherwise the rate is the
    // inverse of the time: 0.0125 s gives 80.
    for (const Case& c :
         {Case{1.0f / 60, "16.7 ms (60 fps)"}, Case{0.02f, "20.0 ms (50 fps)"},
          Case{1.0f / 30, "33.3 ms (30 fps)"}, Case{0.0125f, "12.5 ms (80 fps)"}, Case{0, "0.0 ms (0 fps)"}})
        EXPECT_EQ(fps::Text(c.frameTime), c.text) << c.frameTime;

    auto* label = Build("FrameTime", [](GameObject& g) {
                      g.AddComponent<engine::Label>();
                      g.AddComponent<fps>();
                  })->GetComponent<engine::Label>();
    Frames(1);
    // Each frame closes a tenth of the gap: from 0 towards 16.67 ms the first step is 1.67 ms,
    // which reads as 600 fps.
    EXPECT_EQ(label->text, "1.7 ms (600 fps)") << "smoothing starts from 0";
    // 0.9 to the power of 201 is below a billionth, so the remaining gap no longer shows in the
    // rounded text.
    Frames(200);
    EXPECT_EQ(label->text, "16.7 ms (60 fps)");
}

class ExhaustTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        engine::Resources::SetRoot(MOTO_SOURCE_DIR "/tests/game/props/content");
    }
    // A ridden vehicle with a chassis, and a spawner 1 m up at the back.
    void PlaceRideAndSpawner() {
        // The controller is wanted only for its chassis field, so the car is switched off before
        // that component is added.
        GameObject* car = Build("Car", [](GameObject& g) { g.SetActive(false); });
        GameObject* chassis = Build("Chassis", [](GameObject&) {});
        chassis->transform()->SetParent(car->transform());
        car->AddComponent<kits::MotorcycleController>()->chassis = chassis;
        TheManager::carObject = car;
        spawner = Build("Spawner", [](GameObject& g) {
                      g.transform()->localPosition = {0, 1, -1};
                      g.AddComponent<ExhaustParticleSpawner>()->exhaustParticle =
                          engine::Resources::Load<engine::Prefab>("Misc/Smoke");
                  })->GetComponent<ExhaustParticleSpawner>();
    }
    // Null until PlaceRideAndSpawner has run; each call points it at the newest spawner.
    ExhaustParticleSpawner* spawner = nullptr;
};

TEST_F(ExhaustTest, TheGaragesScenesGetNoSmokeAndARideGetsItOnItsChassis) {
    for (const char* scene : {"MainGarage", "CarShop", "TuningShop", "Freeroam"}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        PlaceRideAndSpawner();
        // Called directly, with no frame run in between, so the result belongs to this call.
        GameObject* smoke = spawner->SpawnParticle();
        if (std::string(scene) != "Freeroam") {
            EXPECT_EQ(smoke, nullptr);
            EXPECT_FALSE(Exists("/Car/Chassis/Smoke"));
            continue;
        }
        ASSERT_NE(smoke, nullptr);
        EXPECT_TRUE(Exists("/Car/Chassis/Smoke")) << "it follows the ride";
        EXPECT_EQ(smoke->transform()->position(), engine::vec3(0, 1, -1)) << "where the spawner stands";
    }
}

TEST_F(ExhaustTest, WithoutAVehicleOrChassisItDoesNothingAndSaysSoOnce) {
    LoadScene("Freeroam");
    PlaceRideAndSpawner();
    TheManager::carObject.reset();
    // Starts after the scene and the ride are set up, so only lines logged by the two spawn calls
    // are counted.
    engine::LogCapture log;
    EXPECT_EQ(spawner->SpawnParticle(), nullptr);
    EXPECT_EQ(spawner->SpawnParticle(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no exhaust smoke"));
}

// The demo scene from the game's own content: every prop runs and goes as it should.
TEST_F(EffectsTest, ThePropsDemoRunsEveryProp) {
    LoadScene("PropsDemo");
    // Copied before time runs, because the platform's own position changes as it slides.
    const engine::vec3 platformAtStart = Find("/SlidingPlatform")->transform()->position();
    EXPECT_TRUE(Exists("/010_Car/Parts/ExhaustSmoke")) << "smoke on the ride's chassis";
    Seconds(1.5);
    EXPECT_GT(Find("/SlidingPlatform")->transform()->position().x, platformAtStart.x + 1);
    EXPECT_NE(Get<engine::Label>("/UI Root/FrameTime")->text, "");
    EXPECT_GT(Get<engine::Widget>("/UI Root/Title")->alpha, 0.9f);
    EXPECT_FALSE(Exists("/Blast"));
    // 8.5 s have passed in total, just beyond the hint's 8 s. The grouped crate must still be
    // there now and be gone by 12.5 s, which brackets its removal.
    Seconds(7);
    EXPECT_FALSE(Exists("/CrateTimed"));
    EXPECT_FALSE(Exists("/UI Root/Hint")) << "faded out after 8 s";
    EXPECT_TRUE(Exists("/CrateGroup/Crate0"));
    Seconds(4);
    EXPECT_FALSE(Exists("/CrateGroup/Crate0"));
}

// The fly-by camera takes the mouse only in a developer run; Esc or the console key gives it back, a
// click takes it again, and only while it holds the mouse does moving the mouse turn it.
TEST_F(EffectsTest, TheFlyByCameraTakesTheMouseOnlyInADeveloperRun) {
    using engine::Input;
    // Only queues the movement, relative to the current position; the camera sees it in the next
    // frame, so each call is followed by Frames(1).
    auto move = [](float dx) {
        Input::queue().Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseMove,
                                                      Input::mousePosition() + engine::vec2(dx, 0)));
    };
    auto* cam = Build("FlyCamera", [](GameObject& g) {
                    g.AddComponent<Camera_Flyby>();
                })->GetComponent<Camera_Flyby>();
    Frames(1);
    move(30);
    Frames(1);
    EXPECT_FALSE(Input::cursorLocked());
    EXPECT_EQ(cam->rotationX(), 0) << "no developer run: it stays put";
    TearDown();

    SetUp();
    // Set before the camera is built, so the camera runs as a developer's from its first frame.
    Camera_Flyby::developerRun = true;
    cam = Build("FlyCamera", [](GameObject& g) {
              g.AddComponent<Camera_Flyby>();
          })->GetComponent<Camera_Flyby>();
    Frames(1);
    EXPECT_TRUE(Input::cursorLocked());
    move(30);
    Frames(1);
    const float turned = cam->rotationX();
    // 30 * 0.1 * 400 / 60 = 20; the division by 60 is the frame time.
    EXPECT_NEAR(turned, 30 * 0.1f * 400 / 60, 1e-3f);
    for (engine::Key giveBack : {engine::Key::Escape, engine::Key::Backquote}) {
        Input::queue().KeyDown(giveBack);
        Frames(1);
        Input::queue().KeyUp(giveBack);
        EXPECT_FALSE(Input::cursorLocked());
        move(30);
        Frames(1);
        // An exact comparison, since the camera must not move at all. The value was taken before
        // the loop, so in the second round it also shows that the click which took the mouse did
        // not turn the camera.
        EXPECT_EQ(cam->rotationX(), turned) << "the mouse is the player's again";
        Input::queue().Push(
            engine::InputEvent::Mouse(engine::InputEvent::Type::MouseDown, Input::mousePosition()));
        // Press and release arrive in the same frame, so even the shortest click has to be
        // noticed.
        Input::queue().Push(
            engine::InputEvent::Mouse(engine::InputEvent::Type::MouseUp, Input::mousePosition()));
        Frames(1);
        EXPECT_TRUE(Input::cursorLocked()) << "a click takes it again";
    }
    // The flag is static and would outlive this test, whose own first half relies on it being off.
    // The checks above are EXPECTs, which do not leave the test early, so a failed one still
    // reaches this line.
    Camera_Flyby::developerRun = false;
}

} // namespace
} // namespace game::test
