// Arrow ramps, the steering wheel's angle and return, and tilt steering.
#include "game/session/SteeringControls.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// Unsigned angle in degrees between up and the point's offset from the centre (0 when they coincide).
float AngleFromUp(vec2 offset) {
    float len = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (len < 1e-6f) return 0;
    // Rounding can carry the quotient slightly past 1, where acos would return NaN; the clamp
    // keeps it in range.
    float c = Clamp(offset.y / len, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

} // namespace

// Only records what is held; Update does the ramping. A button with both sides set raises both
// flags at once.
void ArrowsControlButton::OnPress(bool isPressed) {
    if (right) rpressing = isPressed;
    if (left) lpressing = isPressed;
}

void ArrowsControlButton::Update() {
    VehicleController* c = TheManager::vehicleController.get();
    float speed = c ? std::abs(c->speed) : 0;
    // At 160 the factor is 0.5, so with a sensitivity of 2 a held side needs a full second to
    // reach 1. The release rate ignores speed. The test for 0 avoids a division by zero.
    float f = speed > 0 ? Clamp(80 / speed, 0.4f, 1.0f) : 1.0f;
    float dt = Time::deltaTime;
    auto ramp = [&](float& side, bool held) {
        side = Clamp(side + (held ? dt * sensitivity * f : -dt * gravity), 0.0f, 1.0f);
    };
    if (right) ramp(rightInput, rpressing);
    if (left) ramp(leftInput, lpressing);
    // The two sides are static, so separate left and right buttons still combine here; both fully
    // held cancel to 0.
    if (c) c->steerInput = rightInput - leftInput;
}

void SteeringWheel::Start() {
    if (!wheelRect) wheelRect = transform();
    wheelCenter = ScreenCentre();
}

vec2 SteeringWheel::ScreenCentre() const {
    const UIRoot* root = UIRoot::Of(this);
    Transform* t = wheelRect ? wheelRect.get() : transform();
    return root ? root->WorldToScreen(t->position()) : vec2(0, 0);
}

void SteeringWheel::OnPress(bool isPressed) {
    if (!isPressed) {
        // A press let go without a drag sends no drag end: the wheel lets go here too.
        isHold = false;
        return;
    }
    wheelCenter = ScreenCentre();
    isHold = true;
    touchPos = UIEvents::lastTouchPosition;
    // The angle at the press is the baseline: only later movement turns the wheel, so touching it
    // anywhere causes no jump.
    wheelTempAngle = AngleFromUp(touchPos - wheelCenter);
}

// Keeps the finger's absolute position and ignores the delta; Update works out the turn once a
// frame.
void SteeringWheel::OnDrag(vec2) {
    touchPos = UIEvents::lastTouchPosition;
}

float SteeringWheel::GetInput() const {
    if (maxAngle == 0) return 0;
    // With a maxAngle of 500, an angle of 123 gives 24.6, rounded to 25, so 0.25.
    return std::nearbyint(wheelAngle / maxAngle * 100) / 100; // halves to even
}

void SteeringWheel::Update() {
    // Sent before the angle changes below, so the vehicle gets the angle the last frame ended
    // with.
    if (VehicleController* c = TheManager::vehicleController.get()) c->steerInput = GetInput();
    if (!isHold && stickInput != 0) {
        wheelAngle = Clamp(stickInput, -1.0f, 1.0f) * maxAngle;
    } else if (!isHold) {
        if (std::abs(wheelAngle) > 1e-4f) {
            // The last partial step snaps to 0 instead of overshooting and swinging about the
            // centre: 25, 15, 5, 0.
            if (std::abs(wheelAngle) <= wheelFreeSpeed) {
                wheelAngle = 0;
                return; // this frame's rotation update is skipped
            }
            wheelAngle -= wheelAngle > 0 ? wheelFreeSpeed : -wheelFreeSpeed;
        }
    } else if (Interactable) {
        vec2 offset = touchPos - wheelCenter;
        wheelNewAngle = AngleFromUp(offset);
        if (std::sqrt(offset.x * offset.x + offset.y * offset.y) > centerDeadZoneRadius) {
            // The angle is unsigned, so turning clockwise raises it right of the centre and lowers
            // it on the left. Going from 30 to 50 on the right adds 20; going from 50 to 30 on the
            // left is a step of -20, negated to 20 as well.
            float step = wheelNewAngle - wheelTempAngle;
            wheelAngle += offset.x > 0 ? step : -step;
        }
        wheelAngle = Clamp(wheelAngle, -maxAngle, maxAngle);
        // Updated inside the dead zone too, so a finger leaving it does not add all the angle it
        // passed through there.
        wheelTempAngle = wheelNewAngle;
    }
    if (wheelRect) wheelRect->SetLocalEulerAngles(vec3(0, 0, -wheelAngle));
}

void AccelerometerInputSetter::Update() {
    const float x = Input::acceleration().x;
    // At the default rate of 4, an emulated tilt goes from level to 1 in a quarter of a second.
    tilt = Input::accelerometerPresent() ? x : MoveTowards(tilt, x, emulatedTiltRate * Time::deltaTime);
    if (VehicleController* c = TheManager::vehicleController.get()) c->steerInput = tilt * sensitivity;
    if (indicator) indicator->SetLocalEulerAngles(vec3(0, 0, -Clamp(tilt, -1.0f, 1.0f) * 35));
}

} // namespace game
