// The driving controls as the keys and a gamepad reach them: arrow ramps by speed, both arrows, gas, the
// gear keys, the handbrake's drift mode, and keys that do nothing while their control is off screen or
// disabled; the steering wheel's angle and return; tilt; the analog trigger and the stick on the wheel.
#include "RideFixture.h"

#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "game/session/ChallengePanels.h"
#include "game/session/PedalButtons.h"
#include "game/session/SteeringControls.h"

using namespace engine;
using game::ArrowsControlButton;
using game::TheManager;

TEST_F(RideFixture, ArrowRampsFollowSpeed) {
    // Held right: full steering after 0.5 s at 40 km/h, 1.25 s at 200 km/h; let go, 0 after 0.56 s.
    for (auto [speed, full] : {std::pair{40.0f, 0.5}, std::pair{200.0f, 1.25}}) {
        Ride();
        HoldSpeed(speed);
        KeyDown(Key::D);
        Seconds(full - 0.1);
        EXPECT_LT(bike()->steerInput, 0.95f) << speed;
        Seconds(0.12);
        EXPECT_FLOAT_EQ(bike()->steerInput, 1) << speed;
        KeyUp(Key::D);
        Seconds(0.45);
        EXPECT_GT(bike()->steerInput, 0) << speed;
        Seconds(0.13);
        EXPECT_FLOAT_EQ(bike()->steerInput, 0) << speed;
    }
}

TEST_F(RideFixture, BothArrowsCancelAndGasRamps) {
    Ride();
    HoldSpeed(30);
    KeyDown(Key::A);
    KeyDown(Key::Right);
    KeyDown(Key::W);
    Frames(4);
    EXPECT_FLOAT_EQ(bike()->steerInput, 0);
    EXPECT_NEAR(bike()->gasInput, 4 * 8 / 60.0f, 1e-3f); // full in 0.125 s
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bike()->gasInput, 1);
    EXPECT_TRUE(game::GasButton::pressed);
    KeyUp(Key::W);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(bike()->gasInput, 0); // out in 0.1 s
    KeyUp(Key::A);
    KeyUp(Key::Right);
}

TEST_F(RideFixture, KeysActOnlyThroughControlsOnScreen) {
    MC* m = Ride();
    m->ActivateSteeringController(); // the arrows leave the screen: A and D steer nothing
    HoldSpeed(30);
    KeyDown(Key::D);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ArrowsControlButton::rightInput, 0);
    KeyUp(Key::D);
    // A button that is shown but disabled takes no key either.
    m->cameraButton->GetComponent<Button>()->isEnabled = false;
    Tap(Key::C);
    EXPECT_EQ(m->currentCameraModeNumber, 0);
    m->cameraButton->GetComponent<Button>()->isEnabled = true;
    Tap(Key::C);
    EXPECT_EQ(m->currentCameraModeNumber, 1);
    // Paused, the gas key reaches no pedal.
    m->PauseGame();
    KeyDown(Key::W);
    Frames(3);
    EXPECT_FALSE(game::GasButton::pressed);
    KeyUp(Key::W);
}

TEST_F(RideFixture, EnterAnswersTheNewLeaguesNotice) {
    MC* m = Ride();
    game::ChallengePanels* p = m->challengePanels.get();
    ASSERT_TRUE(p && p->nextLeagueParent);
    Tap(Key::Enter); // nothing to answer: nothing happens
    EXPECT_FALSE(Shown(p->nextLeagueParent));
    m->NextLeague();
    Seconds(0.5);
    ASSERT_TRUE(Shown(p->nextLeagueParent));
    Tap(Key::Enter);
    EXPECT_FALSE(Shown(p->nextLeagueParent));
}

TEST_F(RideFixture, GearKeysShiftThroughTheManualButtons) {
    MC* m = Ride();
    EXPECT_TRUE(bike()->automaticGear);
    EXPECT_FALSE(Shown(m->manualGearShiftingParent));
    Tap(Key::E); // the automatic gearbox goes manual for this ride and shifts
    EXPECT_FALSE(bike()->automaticGear);
    EXPECT_TRUE(Shown(m->manualGearShiftingParent));
    Seconds(0.5);
    EXPECT_EQ(bike()->currentGear, 1);
    Tap(Key::Q);
    Seconds(0.5);
    Tap(Key::Q); // from first, reverse
    Seconds(0.5);
    EXPECT_EQ(bike()->currentGear, -1);
    EXPECT_EQ(m->gearLabel->text, "R");
    Tap(Key::E); // from reverse, first
    Seconds(0.5);
    EXPECT_EQ(bike()->currentGear, 0);
}

TEST_F(RideFixture, HandbrakeDriftsUnlessTheDriftModeHoldsIt) {
    MC* m = Ride();
    KeyDown(Key::Space);
    Frames(2);
    EXPECT_TRUE(TheManager::driftMode);
    EXPECT_FLOAT_EQ(bike()->handbrakeInput, 1);
    KeyUp(Key::Space);
    Frames(2);
    EXPECT_FALSE(TheManager::driftMode);
    // The drift switch keeps both modes together, and the handbrake leaves them alone.
    m->DriftGripButton();
    EXPECT_TRUE(TheManager::driftExtremeMode);
    EXPECT_TRUE(TheManager::driftMode);
    Tap(Key::Space);
    EXPECT_TRUE(TheManager::driftMode);
    m->DriftGripButton();
    EXPECT_FALSE(TheManager::driftExtremeMode);
    EXPECT_FALSE(TheManager::driftMode);
    // Switched on while the handbrake holds a drift: both on, not swapped.
    KeyDown(Key::Space);
    Frames(2);
    m->DriftGripButton();
    EXPECT_TRUE(TheManager::driftExtremeMode);
    EXPECT_TRUE(TheManager::driftMode);
    KeyUp(Key::Space);
    Frames(1);
    m->DriftGripButton();
}

TEST_F(RideFixture, SteeringWheelTurnsWithTheDragAndReturns) {
    MC* m = Ride();
    m->ActivateSteeringController();
    Frames(1);
    game::SteeringWheel* w = m->steeringWheelController.get();
    ASSERT_NE(w, nullptr);
    HoldSpeed(20);
    const UIRoot* root = UIRoot::Of(w);
    const vec2 c = root->WorldToScreen(w->transform()->position());
    // A quarter turn clockwise from the top: 0.3 of a 300-degree wheel.
    UIEvents::Touch(7, TouchPhase::Began, c + vec2(0, 95));
    Frames(1);
    for (int i = 1; i <= 9; ++i) {
        float a = 3.14159265f / 2 * i / 9;
        UIEvents::Touch(7, TouchPhase::Moved, c + vec2(95 * std::sin(a), 95 * std::cos(a)));
        Frames(1);
    }
    EXPECT_NEAR(w->wheelAngle, 90, 0.5f);
    Frames(1); // the wheel writes its steering before it turns: a frame behind
    EXPECT_NEAR(bike()->steerInput, 0.3f, 1e-4f);
    UIEvents::Touch(7, TouchPhase::Ended, c + vec2(95, 0));
    Frames(1);
    EXPECT_FALSE(w->isHold);
    // Let go at 95 degrees: 85, 75 ... 5, then 0, in ten frames.
    w->wheelAngle = 95;
    Frames(9);
    EXPECT_NEAR(w->wheelAngle, 5, 1e-3f);
    Frames(1);
    EXPECT_EQ(w->wheelAngle, 0);
    // A press let go without a drag lets the wheel go too.
    UIEvents::Touch(8, TouchPhase::Began, c + vec2(0, 95));
    Frames(1);
    EXPECT_TRUE(w->isHold);
    UIEvents::Touch(8, TouchPhase::Ended, c + vec2(0, 95));
    Frames(1);
    EXPECT_FALSE(w->isHold);
}

TEST_F(RideFixture, TiltSteersByTheSideAccelerationAndTheKeysTipItGently) {
    MC* m = Ride();
    m->ActivateTiltController();
    HoldSpeed(30);
    // The keys tip the emulated device over a quarter of a second, not in one frame.
    KeyDown(Key::D);
    Frames(2);
    EXPECT_GT(bike()->steerInput, 0);
    EXPECT_LT(bike()->steerInput, 0.2f);
    Seconds(0.3);
    EXPECT_NEAR(bike()->steerInput, 0.8f, 1e-5f);
    KeyUp(Key::D);
    Seconds(0.3);
    EXPECT_NEAR(bike()->steerInput, 0, 1e-5f);
    // A device's sensor, tipped to 0.5 g sideways with the default sensitivity: steering 0.4 at once.
    Input::queue().Push(InputEvent::AccelerationEvent({0.5f, 0, -0.85f}));
    Frames(2);
    EXPECT_NEAR(bike()->steerInput, 0.4f, 1e-5f);
}

TEST_F(RideFixture, GamepadTriggerIsAnalogGasAndTheStickTurnsTheWheel) {
    MC* m = Ride();
    HoldSpeed(30);
    auto pad = [](GamepadAxis a, float v) { Input::queue().Push(InputEvent::PadAxis(1, a, v)); };
    Input::queue().Push(InputEvent::PadAdded(1, "pad"));
    // Past the dead zone (0.25) and rescaled: 0.625 of the trigger's travel holds the gas at a half.
    pad(GamepadAxis::RightTrigger, 0.625f);
    Seconds(0.3);
    EXPECT_NEAR(bike()->gasInput, 0.5f, 1e-4f);
    pad(GamepadAxis::RightTrigger, 1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bike()->gasInput, 1);
    pad(GamepadAxis::RightTrigger, 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(bike()->gasInput, 0);
    // The left trigger brakes.
    pad(GamepadAxis::LeftTrigger, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(bike()->brakeInput, 1);
    pad(GamepadAxis::LeftTrigger, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(bike()->brakeInput, 0);
    // With the wheel on screen the left stick sets its angle: half way right is half the lock.
    m->ActivateSteeringController();
    game::SteeringWheel* w = m->steeringWheelController.get();
    pad(GamepadAxis::LeftX, 0.625f);
    Frames(3);
    EXPECT_NEAR(w->wheelAngle, 0.5f * w->maxAngle, 1e-3f);
    EXPECT_NEAR(bike()->steerInput, 0.5f, 1e-4f);
    pad(GamepadAxis::LeftX, 0); // let go, it returns as the wheel always does
    Seconds(1);
    EXPECT_EQ(w->wheelAngle, 0);
    EXPECT_EQ(bike()->steerInput, 0);
}

TEST_F(RideFixture, HeldArrowAtNinetyTurnsALineNotACircle) {
    // On the open road at about 90 km/h, three quarters of a second on an arrow (full lock after half a
    // second) is a firm turn, not a spin: the heading moves by well under a right angle.
    Ride();
    KeyDown(Key::W);
    for (int i = 0; i < 900 && bike()->speed < 90; ++i)
        Frames(1);
    ASSERT_GE(bike()->speed, 90);
    const float before = TheManager::carObject->transform()->eulerAngles().y;
    KeyDown(Key::D);
    Seconds(0.75);
    const float turned = std::abs(DeltaAngle(before, TheManager::carObject->transform()->eulerAngles().y));
    KeyUp(Key::D);
    KeyUp(Key::W);
    EXPECT_GT(turned, 8);
    EXPECT_LT(turned, 35);
}
