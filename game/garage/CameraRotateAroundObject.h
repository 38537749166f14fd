// The garage's orbit: the pivot the camera hangs from turns about the vertical with a sideways drag and
// tilts within a pitch range with an up or down drag, easing a tenth of the way to its target each
// frame. Menus freeze it (reset) while they move the camera; the next press frees it again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class CameraRotateAroundObject : public engine::Behaviour {
public:
    float xStarted = 0, yStarted = 0; // the touch point when the press began (interface world units)
    float xCurrent = 0, yCurrent = 0; // the latest touch point
    float xDifference = 0, yDifference = 0;
    float xStartedPivot = 0, yStartedPivot = 0; // pitch and yaw (degrees, 0..360) when the press began
    bool touched = false;
    float xStop = 0; // the pitch the guard snaps to
    engine::vec3 rotateTo{0, 0, 0};
    engine::Ref<engine::GameObject> b, bi; // the orbit runs only while one of these is active
    bool reset = false;
    // A right-button drag anywhere on the screen orbits too (the desktop's habit).
    bool rightDragOrbits = true;

    // A press at a point in interface world coordinates (true) or its release (false).
    void Press(bool pressing, engine::vec2 worldPoint);

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeInfo<CameraRotateAroundObject>& t);

private:
    bool Gated() const;
    void GuardPitch();
    bool rightHeld_ = false;
};

} // namespace game
