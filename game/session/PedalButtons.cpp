// Gas, brake, handbrake and nitrous: each press writes its input at once (gas ramps per frame) and
// moves the button's pivot the way a thumb pushes it.
#include "game/session/PedalButtons.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

VehicleController* Controller() {
    return TheManager::vehicleController.get();
}

void Animate(const Ref<Transform>& pivot, bool scale, TweenTarget target, float seconds, bool local = true) {
    if (!pivot) return;
    TweenOptions o;
    o.duration = seconds;
    o.easing = Easing::InQuad;
    o.ignoreTimeScale = true; // a button released in the pause screen still springs back
    if (scale)
        Tween::ScaleTo(pivot->gameObject(), target, o);
    else if (local)
        Tween::RotateLocalTo(pivot->gameObject(), target, o);
    else
        Tween::RotateTo(pivot->gameObject(), target, o);
}

} // namespace

void GasButton::OnPress(bool isPressed) {
    direction = isPressed ? 8.0f : -10.0f;
    float s = isPressed ? 1.1f : 1.0f;
    Animate(gasSpritePivot, true, TweenTarget::Make(s, s, {}), 0.1f);
    pressed = isPressed;
}

void GasButton::Update() {
    input = Clamp(input + Time::deltaTime * direction, 0.0f, Clamp(analogLimit, 0.0f, 1.0f));
    Pressed();
}

void GasButton::Pressed() {
    if (VehicleController* c = Controller()) c->gasInput = input;
    if (pressed) TheManager::SetActiveLensFlares(false);
}

void BrakeButton::OnPress(bool isPressed) {
    held = isPressed;
    VehicleController* c = Controller();
    if (c) {
        c->brakeInput = isPressed ? 1.0f : 0.0f;
        lastDirection_ = c->direction;
    }
    TheManager::SetBrakeMaterial(isPressed ? 1.0f : TheManager::brakeLightsOnDefaultEmmision);
    TheManager::SetActiveLensFlares(isPressed);
    Animate(brakeSpritePivot, false, TweenTarget::X(isPressed ? 30.0f : 0.0f), isPressed ? 0.12f : 0.1f);
}

void BrakeButton::Update() {
    VehicleController* c = Controller();
    if (!c || !held) return;
    if (c->direction != lastDirection_) TheManager::SetActiveLensFlares(true); // picks by direction
    lastDirection_ = c->direction;
}

void BrakeButtonForLight::OnPress(bool isPressed) {
    TheManager::SetBrakeMaterial(isPressed ? 0.7f : 0.0f);
    TheManager::SetActiveLensFlares(isPressed);
}

void HandBrakeButton::OnPress(bool isPressed) {
    VehicleController* c = Controller();
    if (isPressed) {
        if (!TheManager::driftExtremeMode) {
            TheManager::driftMode = true;
            if (c) c->ReapplyWheelSettings();
        }
    } else if (!TheManager::driftExtremeMode && !(c && c->isDrifting)) {
        // A drift the handbrake began keeps its handling until it ends and the handbrake is next let go.
        TheManager::driftMode = false;
        if (c) c->ReapplyWheelSettings();
    }
    if (c) c->handbrakeInput = isPressed ? 1.0f : 0.0f;
    Animate(handBrakeSpritePivot, false, TweenTarget::Z(isPressed ? -30.0f : 0.0f), 0.1f, false);
}

void NOSButton::OnPress(bool isPressed) {
    pressed = isPressed;
    if (VehicleController* c = Controller()) c->boostInput = isPressed ? extraNos + 1.51f : 1.0f;
}

} // namespace game
