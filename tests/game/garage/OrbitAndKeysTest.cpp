// The orbit camera and the desktop controls on the real scene: the pitch range, the easing, no movement
// without a press or with the orbit's gates closed, the right-button drag, the wheel and the keys.
#include "engine/input/InputEvent.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/state/SavedKeys.h"
#include "tests/game/garage/GarageFixture.h"

#include <cmath>

using namespace engine;
namespace keys = game::keys;

namespace {

class Orbit : public GarageFixture {
protected:
    game::CameraRotateAroundObject* orbit() const { return gm()->cameraRotateAround.get(); }
    Transform* pivot() const { return orbit()->transform(); }
    GameObject* pressArea() const { return gm()->cameraRotateButton.get(); }
    float pitch() const { return pivot()->localEulerAngles().x; }
    // Drags the press area by `total` pixels in `steps` moves, a frame after each.
    void DragArea(vec2 total, int steps) {
        for (int i = 0; i < steps; ++i) {
            ASSERT_EQ(UIEvents::Drag(pressArea(), total / static_cast<float>(steps)), "");
            Frames(1);
        }
    }
};

TEST_F(Orbit, NothingMovesWithoutAPressAndAPressEasesTowardsTheDrag) {
    ASSERT_TRUE(OpenGarage());
    Frames(60); // the menus' own tweens end
    const quat rest = pivot()->localRotation;
    Frames(60);
    EXPECT_LT(Angle(pivot()->localRotation, rest), 0.001f);

    ASSERT_EQ(UIEvents::Press(pressArea()), "");
    EXPECT_FALSE(orbit()->reset);
    ASSERT_EQ(UIEvents::Drag(pressArea(), {72, 0}), ""); // 0.2 interface units: 10 degrees of yaw
    Frames(1);
    const float yaw1 = pivot()->localEulerAngles().y;
    EXPECT_NEAR(orbit()->rotateTo.y, orbit()->yStartedPivot + 10, 0.2f);
    EXPECT_NEAR(yaw1, 1.0f, 0.2f); // a tenth of the way in one frame
    Frames(120);
    EXPECT_NEAR(pivot()->localEulerAngles().y, 10, 0.2f);
    ASSERT_EQ(UIEvents::Release(pressArea()), "");
    Frames(30);
    EXPECT_NEAR(pivot()->localEulerAngles().y, 10, 0.2f); // stays where the drag left it
}

TEST_F(Orbit, ThePitchStaysBetweenItsLimitsHoweverFarTheDragGoes) {
    ASSERT_TRUE(OpenGarage());
    Frames(60);
    ASSERT_EQ(UIEvents::Press(pressArea()), "");
    auto outside = [&] { return pitch() > 50.0f && pitch() < 357.0f; };
    for (int i = 0; i < 40; ++i) { // downwards: the view tilts up to its limit
        ASSERT_EQ(UIEvents::Drag(pressArea(), {0, -40}), "");
        Frames(1);
        ASSERT_FALSE(outside()) << pitch();
    }
    Frames(60);
    EXPECT_NEAR(pitch(), 49.9f, 0.05f);
    for (int i = 0; i < 80; ++i) {
        ASSERT_EQ(UIEvents::Drag(pressArea(), {0, 40}), "");
        Frames(1);
        ASSERT_FALSE(outside()) << pitch();
    }
    Frames(60);
    EXPECT_NEAR(pitch(), 357.1f, 0.05f);
    UIEvents::Release(pressArea());
}

TEST_F(Orbit, AMenuFreezesTheOrbitAndTheNextPressStartsFromWhereThePivotIs) {
    ASSERT_TRUE(OpenGarage());
    Frames(60);
    ASSERT_EQ(UIEvents::Press(pressArea()), "");
    DragArea({144, 0}, 4);
    Frames(60);
    UIEvents::Release(pressArea());
    gm()->OpenUpgrade();
    EXPECT_TRUE(orbit()->reset);
    Frames(90); // the pivot turns back to rest
    gm()->BackButton();
    Frames(90);
    EXPECT_TRUE(orbit()->reset);
    EXPECT_NEAR(std::fmod(pivot()->localEulerAngles().y + 180, 360) - 180, 0, 0.5f);
    ASSERT_EQ(UIEvents::Press(pressArea()), "");
    EXPECT_FALSE(orbit()->reset);
    Frames(10);
    EXPECT_NEAR(std::fmod(pivot()->localEulerAngles().y + 180, 360) - 180, 0, 0.5f); // no jump
    UIEvents::Release(pressArea());
    // Look mode's own press area orbits the same pivot.
    gm()->LookButton();
    Frames(60);
    ASSERT_EQ(UIEvents::Press(gm()->cameraAroundButton.get()), "");
    ASSERT_EQ(UIEvents::Drag(gm()->cameraAroundButton.get(), {72, 0}), "");
    Frames(120);
    EXPECT_NEAR(pivot()->localEulerAngles().y, 10, 0.3f);
    UIEvents::Release(gm()->cameraAroundButton.get());
}

TEST_F(Orbit, WithBothGatesClosedThePivotStaysStillEvenWhileHeld) {
    ASSERT_TRUE(OpenGarage());
    Frames(60);
    const quat before = pivot()->localRotation;
    orbit()->b = nullptr;
    orbit()->bi = nullptr;
    ASSERT_EQ(UIEvents::Press(pressArea()), "");
    DragArea({200, -200}, 5);
    Frames(30);
    EXPECT_LT(Angle(pivot()->localRotation, before), 0.001f);
    UIEvents::Release(pressArea());
}

TEST_F(Orbit, ARightButtonDragAnywhereOrbits) {
    ASSERT_TRUE(OpenGarage());
    Frames(60);
    auto& q = Input::queue();
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseMove, {200, 600}));
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseDown, {200, 600}, 1));
    Frames(1);
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseMove, {272, 600}));
    Frames(120);
    EXPECT_NEAR(pivot()->localEulerAngles().y, 10, 0.3f);
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseUp, {272, 600}, 1));
    Frames(2);
    EXPECT_FALSE(orbit()->touched);
}

TEST_F(Orbit, TheWheelAndPlusMinusZoomWithinThePinchRange) {
    ASSERT_TRUE(OpenGarage());
    Frames(60);
    Transform* cam = gm()->myCamera->transform();
    const float start = cam->localPosition.z;
    InputEvent wheel;
    wheel.type = InputEvent::Type::MouseScroll;
    wheel.vector = {0, 1, 0};
    Input::queue().Push(wheel);
    Frames(60);
    EXPECT_NEAR(cam->localPosition.z, start + gm()->zoomStep, 0.01f);
    for (int i = 0; i < 20; ++i)
        Key(Key::Equals);
    Frames(60);
    EXPECT_NEAR(cam->localPosition.z, gm()->maxZoomZ, 0.01f);
    for (int i = 0; i < 30; ++i)
        Key(Key::Minus);
    Frames(60);
    EXPECT_NEAR(cam->localPosition.z, gm()->minZoomZ, 0.01f);
}

TEST_F(Orbit, TheArrowKeysStepThroughTheArrowsAndStopWhereTheyStop) {
    ASSERT_TRUE(OpenGarage());
    Key(Key::Left); // the left arrow is disabled on the first motorcycle
    EXPECT_EQ(gm()->currentCarNumber, 0);
    Key(Key::Right);
    EXPECT_EQ(gm()->currentCarNumber, 1);
    Input::queue().Push(InputEvent::PadAdded(0, "pad"));
    Input::queue().Push(InputEvent::PadButton(0, GamepadButton::RightShoulder, true));
    Frames(1);
    Input::queue().Push(InputEvent::PadButton(0, GamepadButton::RightShoulder, false));
    Frames(1);
    EXPECT_EQ(gm()->currentCarNumber, 2);
    // In the upgrade menu the showroom's arrows are hidden, so the keys step nothing.
    gm()->StepCars(-1);
    gm()->StepCars(-1);
    gm()->OpenUpgrade();
    Key(Key::Right);
    EXPECT_EQ(gm()->currentCarNumber, 0);
    Key(Key::Escape); // back from the upgrade menu
    EXPECT_EQ(gm()->currentMenu, "Garage");
}

} // namespace
