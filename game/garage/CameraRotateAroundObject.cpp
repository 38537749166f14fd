// The orbit pivot's frame: follow the held touch (or the right mouse button), guard the pitch, ease.
#include "game/garage/CameraRotateAroundObject.h"

#include "engine/input/Input.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"

namespace game {

using namespace engine;

void CameraRotateAroundObject::Awake() {
    const vec3 e = transform()->localEulerAngles();
    xStartedPivot = e.x;
    yStartedPivot = e.y;
}

void CameraRotateAroundObject::Press(bool pressing, vec2 worldPoint) {
    if (pressing) {
        xStarted = xCurrent = worldPoint.x;
        yStarted = yCurrent = worldPoint.y;
        const vec3 e = transform()->localEulerAngles();
        xStartedPivot = e.x;
        yStartedPivot = e.y;
        reset = false;
    }
    touched = pressing;
}

bool CameraRotateAroundObject::Gated() const {
    return !(b && b->activeInHierarchy()) && !(bi && bi->activeInHierarchy());
}

// The pitch stays within -3 to 50 degrees; past either end it snaps back and the drag goes on from there.
void CameraRotateAroundObject::GuardPitch() {
    const vec3 e = transform()->localEulerAngles();
    const float p = e.x;
    if (p > 50 && p < 357) {
        if (p > 150)
            xStop = 357.1f;
        else if (p < 150)
            xStop = 49.9f;
        transform()->SetLocalEulerAngles({xStop, e.y, e.z});
        yStarted = yCurrent;
        xStartedPivot = transform()->localEulerAngles().x;
    }
}

void CameraRotateAroundObject::Update() {
    // The right button: a drag anywhere, read from the mouse.
    if (rightDragOrbits) {
        UIRoot* root = UIRoot::Main();
        if (root && Input::GetMouseButtonDown(1) && !Gated()) {
            const vec3 w = root->ScreenToWorld(Input::mousePosition());
            Press(true, {w.x, w.y});
            rightHeld_ = true;
        } else if (rightHeld_ && !Input::GetMouseButton(1)) {
            rightHeld_ = false;
            Press(false, {xCurrent, yCurrent});
        }
    }
    if (reset || Gated()) return;
    if (touched) {
        vec3 w = UIEvents::lastWorldPosition;
        if (rightHeld_)
            if (UIRoot* root = UIRoot::Main()) w = root->ScreenToWorld(Input::mousePosition());
        xCurrent = w.x;
        yCurrent = w.y;
    }
    GuardPitch();
    xDifference = xCurrent - xStarted;
    yDifference = yCurrent - yStarted;
    rotateTo.x = xStartedPivot - yDifference * 30;
    rotateTo.y = yStartedPivot + xDifference * 50;
    rotateTo.z = 0;
    transform()->localRotation = QuatLerp(transform()->localRotation, Euler(rotateTo), 0.1f);
    GuardPitch();
}

} // namespace game
