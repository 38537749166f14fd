// The garage camera's moves between menus, the orbit's freeze and return, and the zoom: the pinch of
// two touches, the wheel and the + and - keys.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/garage/MainGarageManager.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

// Mind the argument order: Y angle, then position Z, Y, X, then X angle. TweenCamera(-140,
// cameraStartZ, 0, 0, 5) turns the centre to X 5, Y -140 and moves the camera to local (0, 0,
// cameraStartZ).
void MainGarageManager::TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                                    float cameraObjectPositionY, float cameraObjectPositionX,
                                    float cameraCenterRotationX) {
    const TweenOptions ease{1, 0, Easing::InOutCubic};
    if (cameraCenter)
        Tween::RotateTo(cameraCenter.get(),
                        TweenTarget::Make(cameraCenterRotationX, cameraCenterRotationY, {}), ease);
    // An unfinished wheel zoom would keep pulling Z towards zoomTarget_ in PinchZoom and fight the
    // tween started next.
    zooming_ = false;
    if (myCamera)
        Tween::MoveLocalTo(myCamera.get(),
                           vec3(cameraObjectPositionX, cameraObjectPositionY, cameraObjectPositionZ), ease);
    ResetOrbit();
}

void MainGarageManager::ResetOrbit() {
    if (cameraRotateAround) cameraRotateAround->reset = true;
    if (cameraRotatePivot)
        Tween::RotateLocalTo(cameraRotatePivot.get(), vec3(0, 0, 0), {1, 0, Easing::InOutCubic});
}

// The customisation menus' way back to the neutral distance.
void MainGarageManager::ReturnCamera() {
    // Ends any wheel zoom first, for the same reason as in TweenCamera. Only the centre's height
    // returns to 1; its X and Z are left alone.
    zooming_ = false;
    if (myCamera) Tween::MoveLocalTo(myCamera.get(), vec3(0, 0, cameraStartZ), {2, 0, Easing::OutCubic});
    if (cameraCenter) Tween::MoveTo(cameraCenter.get(), TweenTarget::Y(1), {1, 0, Easing::OutCubic});
}

void MainGarageManager::PinchZoom() {
    if (!myCamera) return;
    Transform* cam = myCamera->transform();
    if (Input::touchCount() == 2) {
        const Touch& a = Input::GetTouch(0);
        const Touch& b = Input::GetTouch(1);
        if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
            const vec2 now = a.position - b.position;
            // Rebuilds last frame's finger distance from the deltas. Fingers now 200 apart that
            // were 180 apart give 20, which the clamp cuts to 1.5.
            const vec2 before = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
            touchDelta = std::clamp(glm::length(now) - glm::length(before), -1.5f, 1.5f);
            const float t = std::clamp(Time::deltaTime * 5, 0.0f, 1.0f);
            // The target depth lies between -6.66 and -3.66. A 0.02 second frame covers a tenth of
            // the way, and clamping t prevents overshoot on a long frame.
            cam->localPosition.z += (touchDelta - 5.16f - cam->localPosition.z) * t;
            zooming_ = false;
            return;
        }
    }
    // The wheel's target, eased towards and then left alone so the menus' own moves are not fought.
    if (zooming_) {
        const float t = std::clamp(Time::unscaledDeltaTime * 10, 0.0f, 1.0f);
        cam->localPosition.z += (zoomTarget_ - cam->localPosition.z) * t;
        // Easing by a fraction never quite arrives, so the last 0.002 is snapped and the zoom
        // ends.
        if (std::abs(zoomTarget_ - cam->localPosition.z) < 0.002f) {
            cam->localPosition.z = zoomTarget_;
            zooming_ = false;
        }
    }
}

void MainGarageManager::ZoomBy(float steps) {
    if (!myCamera || steps == 0) return;
    // A menu move still running would overwrite the depth that PinchZoom sets.
    Tween::Cancel(myCamera.get(), TweenChannel::Position);
    // Quick steps build on the pending target, not on the lagging camera. With zoomStep 0.5, two
    // steps from -5 aim at -4 within the limits, even if the camera has only reached -4.9.
    const float from = zooming_ ? zoomTarget_ : myCamera->transform()->localPosition.z;
    zoomTarget_ = std::clamp(from + steps * zoomStep, minZoomZ, maxZoomZ);
    zooming_ = true;
}

} // namespace game
