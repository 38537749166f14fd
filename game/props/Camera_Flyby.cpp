// The mouse axes read a tenth of a pixel's movement, so the sensitivity of 400 turns the camera about
// 7 degrees for a 10-pixel flick at 60 frames per second. Real time: a developer flies about a paused
// scene too.
#include "game/props/Camera_Flyby.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

using namespace engine;

namespace {
// Steers a camera by hand in a developer run: held mouse travel adds up into two angles, and the
// movement keys push the position along the axes those angles give. Start takes the cursor, Update
// gives it back or takes it again, and OnDisable lets it go, with holdsMouse_ tying the three
// together. Turning stops while the cursor is free, but the keys still move the camera.
constexpr float kMouseAxisPerPixel = 0.1f;
} // namespace

void Camera_Flyby::Start() {
    if (!developerRun) return;
    holdsMouse_ = true;
    Input::SetCursorLocked(true);
}

void Camera_Flyby::OnDisable() {
    // Unlocks only a cursor this camera holds, so disabling it elsewhere leaves the lock as it
    // was.
    if (holdsMouse_) Input::SetCursorLocked(false);
    holdsMouse_ = false;
}

void Camera_Flyby::Update() {
    if (!developerRun) return;
    if (Input::GetKeyDown(Key::Escape) || Input::GetActionDown("console")) {
        holdsMouse_ = false;
        Input::SetCursorLocked(false);
    } else if (!holdsMouse_ && Input::GetMouseButtonDown(0)) {
        holdsMouse_ = true;
        Input::SetCursorLocked(true);
    }
    const float dt = Time::unscaledDeltaTime;
    Transform* t = transform();
    if (holdsMouse_) {
        const vec2 axes = Input::mouseDelta() * kMouseAxisPerPixel;
        rotationX_ += axes.x * cameraSensitivity * dt;
        rotationY_ = Clamp(rotationY_ + axes.y * cameraSensitivity * dt, -90.0f, 90.0f);
        // Rebuilt from the two angles each time, replacing any rotation the object had. Pitch
        // applies first and heading second, about the fixed up axis, which keeps the horizon
        // level.
        t->localRotation = AngleAxis(rotationX_, math::Up) * AngleAxis(rotationY_, -math::Right);
    }
    float speed = normalMoveSpeed;
    // Shift wins when both are held. With the defaults the speed is 400, 25 or 100 units per
    // second; climbing ignores both keys.
    if (Input::GetKey(Key::Shift))
        speed *= fastMoveFactor;
    else if (Input::GetKey(Key::Ctrl))
        speed *= slowMoveFactor;
    const float vertical = Input::GetActionValue("gas") - Input::GetActionValue("brake");
    const float horizontal = Input::GetActionValue("steerRight") - Input::GetActionValue("steerLeft");
    vec3 p = t->position();
    p += t->forward() * (speed * vertical * dt);
    p += t->right() * (speed * horizontal * dt);
    if (Input::GetKey(Key::E)) p += t->up() * (climbSpeed * dt);
    if (Input::GetKey(Key::Q)) p -= t->up() * (climbSpeed * dt);
    t->SetPosition(p);
}

void Camera_Flyby::Describe(TypeInfo<Camera_Flyby>& t) {
    using C = Camera_Flyby;
    t.Field("cameraSensitivity", &C::cameraSensitivity)
        .Field("climbSpeed", &C::climbSpeed)
        .Field("normalMoveSpeed", &C::normalMoveSpeed)
        .Field("slowMoveFactor", &C::slowMoveFactor)
        .Field("fastMoveFactor", &C::fastMoveFactor)
        .ReadOnly("rotationX", &C::rotationX)
        .ReadOnly("rotationY", &C::rotationY)
        .Static("developerRun", &C::developerRun);
}

} // namespace game
