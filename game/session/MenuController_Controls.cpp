// The steering schemes, the gearbox, the assists, the sensitivities and the reset of every input.
#include "engine/ui/Sprite.h"
#include "game/session/MenuController.h"
#include "game/session/PedalButtons.h"
#include "game/session/SessionSettings.h"
#include "game/session/SteeringControls.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

// A control the scene lacks leaves a null reference, which is skipped, so the activators below
// need no checks of their own.
void Tint(const Ref<Sprite>& s, const Color& c) {
    if (s) s->color = c;
}

} // namespace

// The three scheme activators work alike: each stores its number (0 arrows, 1 steering wheel, 2
// tilt), then sets all three parents and all three tints. None asks which scheme was on before, so
// exactly one stays shown and highlighted whatever the starting state. A new scheme would have to
// be switched off in each of them.
void MenuController::ActivateArrowsController() {
    keys::CurrentControllerType.Set(0);
    Show(arrowsControllerParent, true);
    Show(steeringControllerParent, false);
    Show(tiltControllerParent, false);
    Tint(arrowsActivateButton, controllerActivatedColor);
    Tint(steeringactivateButton, controllerDefaultColor);
    Tint(tiltActivateButton, controllerDefaultColor);
    // The position is written outright, not added to, so coming back from the wheel undoes its
    // raise of 40.
    if (nosPivot) nosPivot->localPosition = vec3(0, 0, 0);
}

void MenuController::ActivateSteeringController() {
    keys::CurrentControllerType.Set(1);
    Show(arrowsControllerParent, false);
    Show(steeringControllerParent, true);
    Show(tiltControllerParent, false);
    Tint(arrowsActivateButton, controllerDefaultColor);
    Tint(steeringactivateButton, controllerActivatedColor);
    Tint(tiltActivateButton, controllerDefaultColor);
    // Only the wheel scheme moves the nitrous pivot, by 40 along y; the other two activators put
    // it back to 0.
    if (nosPivot) nosPivot->localPosition = vec3(0, 40, 0);
}

void MenuController::ActivateTiltController() {
    keys::CurrentControllerType.Set(2);
    Show(arrowsControllerParent, false);
    Show(steeringControllerParent, false);
    Show(tiltControllerParent, true);
    Tint(arrowsActivateButton, controllerDefaultColor);
    Tint(steeringactivateButton, controllerDefaultColor);
    Tint(tiltActivateButton, controllerActivatedColor);
    // The pedals' corner has no room below the nitrous button: with the tilt it stays where the arrows
    // have it.
    if (nosPivot) nosPivot->localPosition = vec3(0, 0, 0);
}

// Changes the running ride only and stores nothing. That is why a gear key can call it from
// HandleDesktopKeys without touching the rider's saved choice; ManualShiftingButton is the one
// that saves.
void MenuController::EnableManualShifting() {
    if (VehicleController* c = TheManager::vehicleController.get()) c->automaticGear = false;
    Show(manualGearShiftingParent, true);
    Tint(EnableManualShiftingButton, controllerActivatedColor);
    Tint(EnableAutomaticShiftingButton, controllerDefaultColor);
}

void MenuController::EnableAutomaticShifting() {
    if (VehicleController* c = TheManager::vehicleController.get()) c->automaticGear = true;
    // HandleDesktopKeys reads this parent's active state to tell that the gearbox is automatic, so
    // it must stay in step with automaticGear.
    Show(manualGearShiftingParent, false);
    Tint(EnableManualShiftingButton, controllerDefaultColor);
    Tint(EnableAutomaticShiftingButton, controllerActivatedColor);
}

void MenuController::ManualShiftingButton() {
    EnableManualShifting();
    // The stored number is 1 for manual and 0 for automatic, the opposite sense to the
    // automaticGear flag.
    keys::CurrentGearShiftingType.Set(1);
}

void MenuController::AutomaticShiftingButton() {
    EnableAutomaticShifting();
    keys::CurrentGearShiftingType.Set(0);
}

// Reads all three stored values again, so a setter only has to write its own key and call this.
// The arrows and the tilt keep their sensitivity in statics, which can be set with no control
// present; the wheel's angle belongs to the one wheel object and is skipped when there is none.
void MenuController::ApplyStoredSensitivities() {
    ArrowsControlButton::sensitivity = ArrowsControlButton::SensitivityFor(StoredArrowSensitivity());
    if (SteeringWheel* w = steeringWheelController.get())
        w->maxAngle = SteeringWheel::MaxAngleFor(StoredWheelSensitivity());
    AccelerometerInputSetter::sensitivity = AccelerometerInputSetter::SensitivityFor(StoredTiltSensitivity());
}

void MenuController::SetArrowSensitivity(float slider) {
    // The store holds an offset from the slider's 0.5: a slider at 0.8 stores 0.3, and 0.5 stores
    // 0. SetSettingsSliders adds the 0.5 back, so the two must change together. The wheel and tilt
    // setters follow the same rule.
    keys::ArrowSensitivity.Set(slider - 0.5f);
    ApplyStoredSensitivities();
}

void MenuController::SetSteeringWheelSensitivity(float slider) {
    keys::SteeringWheelSensitivity.Set(slider - 0.5f);
    ApplyStoredSensitivities();
}

void MenuController::SetTiltSensitivity(float slider) {
    keys::TiltSensitivity.Set(slider - 0.5f);
    ApplyStoredSensitivities();
}

void MenuController::AbsButton() {
    VehicleController* c = TheManager::vehicleController.get();
    // With no vehicle nothing is flipped, and the on and off markers keep showing what they did.
    if (!c) return;
    c->ABS = !c->ABS;
    Show(absOnObject, c->ABS);
    Show(absOffObject, !c->ABS);
}

// One button flips two flags of the vehicle, while the markers follow ESP alone. Like the ABS
// switch, the choice is not stored here.
void MenuController::EspButton() {
    VehicleController* c = TheManager::vehicleController.get();
    if (!c) return;
    c->ESP = !c->ESP;
    c->TCS = !c->TCS;
    Show(espOnObject, c->ESP);
    Show(espOffObject, !c->ESP);
}

void MenuController::DriftGripButton() {
    TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
    // Both follow the one switch, so they can never disagree (drift handling with the grip marker).
    TheManager::driftMode = TheManager::driftExtremeMode;
    // The wheels are set up again only after both drift flags have their new values; any earlier
    // and the old mode would still be in force.
    if (VehicleController* c = TheManager::vehicleController.get()) c->ReapplyWheelSettings();
    Show(driftOnObject, TheManager::driftExtremeMode);
    Show(gripOnObject, !TheManager::driftExtremeMode);
}

void MenuController::GearUp() {
    if (VehicleController* c = TheManager::vehicleController.get()) c->GearUp();
}

void MenuController::GearDown() {
    if (VehicleController* c = TheManager::vehicleController.get()) c->GearDown();
}

// Brings the vehicle, the on-screen controls and their shared statics back to rest. PlayGame calls
// it on resume, since a control held when the pause hid the riding screen could otherwise stay
// pressed. Each part is checked for null separately, so a missing control does not stop the rest
// from being reset.
void MenuController::ResetCarInputs() {
    VehicleController* c = TheManager::vehicleController.get();
    if (c) c->gasInput = 0;
    if (GasButton* g = gasButton.get()) {
        g->input = 0;
        g->direction = -10;
        if (g->gasSpritePivot) g->gasSpritePivot->localScale = vec3(1);
    }
    if (HandBrakeButton* h = handBrakeButton.get())
        if (h->handBrakeSpritePivot) h->handBrakeSpritePivot->SetLocalEulerAngles(vec3(0));
    if (BrakeButton* b = brakeButton.get()) {
        b->held = false;
        if (b->brakeSpritePivot) b->brakeSpritePivot->SetLocalEulerAngles(vec3(0));
    }
    if (c) c->steerInput = 0;
    if (leftButton) leftButton->lpressing = false;
    if (rightButton) rightButton->rpressing = false;
    // The arrows' steering amounts are shared statics apart from the two buttons' pressing flags,
    // so clearing the flags alone would leave the last amounts standing.
    ArrowsControlButton::leftInput = ArrowsControlButton::rightInput = 0;
    if (c) {
        c->brakeInput = 0;
        c->handbrakeInput = 0;
        // The boost rests at 1, unlike the gas, brake, handbrake and steering inputs, which rest
        // at 0.
        c->boostInput = 1;
    }
    NOSButton::pressed = false;
    TheManager::SetActiveLensFlares(false);
    GasButton::pressed = false;
    // Pressed runs after the shared flag is cleared, so it finds the gas already released.
    if (GasButton* g = gasButton.get()) g->Pressed();
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    // Drift handling outlasts a reset only when the rider's own switch has it on. This comes
    // before the wheels are set up again, so that they get the mode that was settled here.
    if (!TheManager::driftExtremeMode) TheManager::driftMode = false;
    if (c) c->ReapplyWheelSettings();
    // The keys held through the controls are let go too: a key still down presses again on its own.
    keyGas_ = keyBrake_ = keyHandbrake_ = keyNitrous_ = keyLeft_ = keyRight_ = false;
}

} // namespace game
