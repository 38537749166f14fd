// The riding scene's desktop keys and gamepad, through the on-screen controls: a held key holds its
// control pressed while that control is on screen and enabled (and lets go when it goes), a tapped key
// clicks its button. So the keyboard can do exactly what the screen offers, no more. The gamepad's
// right trigger holds the gas as far as it is pulled, and its left stick turns the steering wheel.
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvents.h"
#include "game/session/ChallengePanels.h"
#include "game/session/MenuController.h"
#include "game/session/PedalButtons.h"
#include "game/session/SteeringControls.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

bool Reachable(const Component* c) {
    return c && UIEvents::WhyNotInteractive(c->gameObject()).empty();
}

// Holds the control while the action is held and the control can be reached.
void Hold(bool wanted, bool& held, const Component* control, UIEventHandler* handler) {
    const bool hold = wanted && Reachable(control);
    if (hold == held) return;
    held = hold;
    handler->OnPress(hold);
}

bool ClickIfReachable(const Ref<GameObject>& g) {
    return g && UIEvents::WhyNotInteractive(g.get()).empty() && UIEvents::Click(g.get()).empty();
}

// A stick's travel past the dead zone, rescaled: -1..1, 0 at rest.
float StickX(GamepadAxis axis) {
    const float v = Input::GetGamepadAxis(axis), dz = Input::map().deadZone;
    return std::abs(v) > dz ? std::copysign((std::abs(v) - dz) / (1 - dz), v) : 0.0f;
}

} // namespace

void MenuController::HandleDesktopKeys() {
    if (GasButton* g = gasButton.get()) {
        Hold(Input::GetAction("gas"), keyGas_, g, g);
        // A trigger holds the gas as far as it is pulled; a key, all the way.
        g->analogLimit = keyGas_ ? Input::GetActionValue("gas") : 1.0f;
    }
    if (SteeringWheel* w = steeringWheelController.get())
        w->stickInput = Reachable(w) ? StickX(GamepadAxis::LeftX) : 0.0f;
    if (BrakeButton* b = brakeButton.get()) Hold(Input::GetAction("brake"), keyBrake_, b, b);
    if (HandBrakeButton* h = handBrakeButton.get()) Hold(Input::GetAction("handbrake"), keyHandbrake_, h, h);
    if (NOSButton* n = nosButton.get()) Hold(Input::GetAction("nitrous"), keyNitrous_, n, n);
    if (ArrowsControlButton* l = leftButton.get()) Hold(Input::GetAction("steerLeft"), keyLeft_, l, l);
    if (ArrowsControlButton* r = rightButton.get()) Hold(Input::GetAction("steerRight"), keyRight_, r, r);

    const bool up = Input::GetActionDown("gearUp"), down = Input::GetActionDown("gearDown");
    if ((up || down) && !paused && gamePlayParent && gamePlayParent->activeInHierarchy() &&
        manualGearShiftingParent && !manualGearShiftingParent->activeSelf()) {
        // A gear key in the automatic gearbox takes this ride into manual, where the shifts stay the
        // rider's; the stored choice is the pause screen's to change.
        EnableManualShifting();
    }
    if (up) ClickIfReachable(gearUpButton);
    if (down) ClickIfReachable(gearDownButton);

    if (Input::GetActionDown("pause")) {
        if (paused)
            ClickIfReachable(resumeButton);
        else
            ClickIfReachable(pauseButton);
    }
    if (Input::GetActionDown("camera")) ClickIfReachable(cameraButton);
    if (Input::GetActionDown("headlights")) ClickIfReachable(headLightsButtonObject);
    if (Input::GetActionDown("reset")) ClickIfReachable(resetButton);
    // Enter answers the new league's notice, which waits for its OK.
    if (Input::GetKeyDown(Key::Enter))
        if (ChallengePanels* p = challengePanels.get(); p && p->nextLeagueParent)
            if (auto* ok = p->nextLeagueParent->GetComponentInChildren<Button>())
                ClickIfReachable(Ref<GameObject>(ok->gameObject()));
}

} // namespace game
