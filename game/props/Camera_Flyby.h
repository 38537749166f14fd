// A free-flying camera for developers: the mouse turns it, the riding keys move it (Shift fast, Ctrl
// slow), E and Q climb and sink. Only in a developer run (moto --developer) does it take the mouse;
// Esc or the console key gives the mouse back, a click in the window takes it again.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace game {

class Camera_Flyby : public engine::Behaviour {
public:
    // Set by the executable from its command line; outside a developer run the camera stays put.
    static inline bool developerRun = false;

    float cameraSensitivity = 400;
    float climbSpeed = 100;
    float normalMoveSpeed = 100;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 4;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    static void Describe(engine::TypeInfo<Camera_Flyby>& t);

private:
    float rotationX_ = 0, rotationY_ = 0; // degrees about the up and the left axis
    bool holdsMouse_ = false;
};

} // namespace game
