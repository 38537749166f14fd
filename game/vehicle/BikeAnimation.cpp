// The pose follows the controller through a first-order lag, so a flick of the steering or a bump in
// the lean does not snap the rider.
#include "game/vehicle/BikeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

void BikeAnimation::Awake() {
    controller_ = GetComponentInParent<VehicleController>();
    if (upperBody) {
        bodyPosition_ = upperBody->localPosition;
        bodyRotation_ = upperBody->localRotation;
    }
    if (head) headRotation_ = head->localRotation;
}

void BikeAnimation::LateUpdate() {
    VehicleController* c = controller_.get();
    if (!c || !upperBody) return;
    bool airborne = c->frontWheelCollider && c->rearWheelCollider && !c->frontWheelCollider->isGrounded() &&
                    !c->rearWheelCollider->isGrounded();
    float pace = std::clamp(c->speed / std::max(1.0f, c->maxspeed), 0.0f, 1.0f);
    float braking = c->direction > 0 && c->speed > 5 ? std::clamp(c->brakeInput, 0.0f, 1.0f) : 0.0f;
    float roll = hangOff * c->wantedRot;
    float pitch = tuck * pace * pace - sitUp * braking + (airborne ? 0.5f * tuck : 0.0f);
    float rise = airborne ? airRise : 0.0f;
    float k = 1 - std::exp(-response * Time::deltaTime);
    roll_ += (roll - roll_) * k;
    pitch_ += (pitch - pitch_) * k;
    rise_ += (rise - rise_) * k;
    upperBody->localPosition = bodyPosition_ + vec3(0, rise_, 0);
    upperBody->localRotation = bodyRotation_ * Euler(pitch_, 0, roll_);
    // The bike's roll is wantedRot; the head takes back a share of it and of the hang-off.
    if (head) head->localRotation = headRotation_ * Euler(0, 0, -headLevel * (c->wantedRot + roll_));
}

} // namespace game
