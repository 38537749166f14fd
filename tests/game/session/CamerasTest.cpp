// The riding views: the camera key's cycle with what each view draws (the camera itself above all), and
// the orbit the player drags around the motorcycle.
#include "RideFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/UIEvents.h"
#include "game/vehicle/CarKeeper.h"
#include "kits/vehicle/VehicleCamera.h"

using namespace engine;
using game::TheManager;
using kits::CameraMode;

namespace {

kits::VehicleCamera* rig() {
    return TheManager::vehicleCamera.get();
}
bool Drawn(const Ref<GameObject>& g) {
    return g && g->activeInHierarchy();
}

} // namespace

TEST_F(RideFixture, CameraKeyCyclesTheViewsAndEachDrawsItsOwnParts) {
    MC* m = Ride();
    m->HeadLightsButton();
    game::CarKeeper* keeper = TheManager::carKeeper.get();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(m->riderObject);
    struct View {
        const char* mode;
        CameraMode rig;
        Transform* anchor; // what the rig hangs from (null: its own place)
        bool outside;      // wheels and headlight flares
        bool rider;
    };
    const View views[] = {
        {"ORBIT", CameraMode::Orbit, nullptr, true, true},
        {"Inside", CameraMode::FirstPerson, keeper->insideCameraTransform.get(), false, false},
        {"Hood", CameraMode::Wheel, keeper->hoodCameraTransform.get(), false, false},
        {"TPS", CameraMode::ThirdPerson, nullptr, true, true},
        {"ORBIT", CameraMode::Orbit, nullptr, true, true}, // round again, from the hood view's anchor
    };
    int number = 0;
    for (const View& v : views) {
        Tap(Key::C);
        number = (number + 1) % 4;
        SCOPED_TRACE(v.mode);
        EXPECT_EQ(m->currentCameraMode, v.mode);
        EXPECT_EQ(m->currentCameraModeNumber, number);
        EXPECT_EQ(rig()->cameraMode, v.rig);
        EXPECT_EQ(rig()->transform()->parent(), v.anchor);
        // The camera keeps drawing in every view: no anchor it hangs from, or hung from, is hidden under it.
        EXPECT_TRUE(rig()->camera()->gameObject()->activeInHierarchy());
        EXPECT_TRUE(rig()->camera()->enabled());
        EXPECT_EQ(Drawn(keeper->wheelTransforms), v.outside);
        EXPECT_EQ(Drawn(TheManager::headLensFlares), v.outside);
        EXPECT_EQ(Drawn(m->riderObject), v.rider);
        if (v.anchor) {
            Frames(1); // the rig sits at its anchor
            EXPECT_LT(glm::length(rig()->transform()->position() - v.anchor->position()), 1e-3f);
        }
    }
    // Resuming from the pause screen comes back to the chase view and the start of the cycle.
    m->PauseGame();
    m->PlayGame();
    EXPECT_EQ(m->currentCameraMode, "TPS");
    EXPECT_EQ(m->currentCameraModeNumber, 0);
    EXPECT_EQ(rig()->transform()->parent(), nullptr);
}

TEST_F(RideFixture, OrbitStartsBehindTheHeadingAndTurnsWithTheDrag) {
    MC* m = Ride();
    GameObject* bike = TheManager::carObject.get();
    Transform* t = bike->transform();
    t->SetRotation(Euler(0, 30, 0));
    m->ChangeCamera();
    EXPECT_NEAR(m->rotationYAxis, 30, 1e-3f);
    EXPECT_FLOAT_EQ(m->rotationXAxis, 15);
    EXPECT_TRUE(Shown(m->orbitLogo));
    Frames(1);
    // Twice the chase distance from the motorcycle, 15 degrees above it.
    const vec3 off = rig()->transform()->position() - t->position();
    EXPECT_NEAR(glm::length(off), 2 * rig()->TPSDistance, 0.05f);
    EXPECT_NEAR(std::asin(off.y / glm::length(off)) * 57.29578f, 15, 0.5f);

    // A sideways drag on the open screen turns the yaw; the turning goes on a little after the finger
    // stops, then dies away.
    const vec2 at(640, 420);
    ASSERT_EQ(UIEvents::HitTest(at), m->orbitObj->transform()->Find("Area")->gameObject());
    UIEvents::Touch(3, TouchPhase::Began, at);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        UIEvents::Touch(3, TouchPhase::Moved, at + vec2(20.0f * i, 0));
        Frames(1);
    }
    EXPECT_TRUE(m->touchedOrbit);
    const float turned = m->rotationYAxis - 30;
    EXPECT_GT(turned, 5);
    UIEvents::Touch(3, TouchPhase::Ended, at + vec2(200, 0));
    Seconds(0.5);
    EXPECT_FALSE(m->touchedOrbit);
    EXPECT_GT(m->rotationYAxis - 30, turned);
    Seconds(4);
    EXPECT_LT(std::abs(m->velocityX), 1e-3f);

    // A long drag down pitches the view up over the rider and stops at 90 degrees.
    UIEvents::Touch(4, TouchPhase::Began, at);
    Frames(1);
    for (int i = 1; i <= 60; ++i) {
        UIEvents::Touch(4, TouchPhase::Moved, at - vec2(0, 16.0f * i));
        Frames(1);
    }
    UIEvents::Touch(4, TouchPhase::Ended, at - vec2(0, 960));
    Seconds(2);
    EXPECT_FLOAT_EQ(m->rotationXAxis, 90);
}
