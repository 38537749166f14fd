// The speed booster's push, scaled from the car it was tuned on to the body it pushes.
#include "game/session/SpeedBooster.h"

#include "engine/physics/Rigidbody.h"

namespace game {

using namespace engine;

void SpeedBooster::FixedUpdate() {
    Rigidbody* rb = carRigidbody.get();
    if (!rb) return;
    const float scale = rb->mass > 0 ? rb->mass / kTriggerReferenceMass : 1.0f;
    rb->AddRelativeForce(vec3(0, 0, force * scale));
}

} // namespace game
