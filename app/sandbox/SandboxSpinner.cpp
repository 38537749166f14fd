// The spinner turns in game time, so a paused game (time scale 0) stops it.
#include "app/sandbox/SandboxSpinner.h"

#include "app/sandbox/SandboxScatter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace moto {

using namespace engine;

// Turns and bobs an object from accumulated game time. Start must record the resting height before
// Update runs, because each frame sets the height afresh from it and so the bob cannot drift. The
// angle is summed instead, which lets the speed change midway without a jump.
void SandboxWobble::Describe(TypeInfo<SandboxWobble>& t) {
    t.Field("amplitude", &SandboxWobble::amplitude).Field("frequency", &SandboxWobble::frequency);
}

void SandboxSpinner::Awake() {
    Instance = this;
}

void SandboxSpinner::Start() {
    baseHeight_ = transform()->localPosition.y;
}

void SandboxSpinner::Update() {
    angle_ += speed * Time::deltaTime;
    // Taken from the net angle, so 765 degrees gives 2 turns and a rotation of 45, and turning
    // back lowers the count.
    turns_ = static_cast<int>(std::fabs(angle_) / 360.0f);
    Transform* t = transform();
    t->localRotation = Euler(0, std::fmod(angle_, 360.0f), 0);
    const float phase = 2 * 3.14159265f * wobble.frequency * Time::time;
    t->localPosition.y = baseHeight_ + wobble.amplitude * std::sin(phase);
}

void SandboxSpinner::OnDestroy() {
    // A later spinner may have taken over Instance, and its reference must survive.
    if (Instance.get() == this) Instance = nullptr;
}

float SandboxSpinner::Boost(float factor) {
    speed *= factor;
    return speed;
}

void SandboxSpinner::Describe(TypeInfo<SandboxSpinner>& t) {
    t.Field("speed", &SandboxSpinner::speed)
        .ReadOnly("angle", &SandboxSpinner::Angle)
        .ReadOnly("turns", &SandboxSpinner::Turns)
        .Field("wobble", &SandboxSpinner::wobble)
        .Field("scatter", &SandboxSpinner::scatter)
        .Method("Reverse", &SandboxSpinner::Reverse)
        .Method("Boost", &SandboxSpinner::Boost)
        .Static("Instance", &SandboxSpinner::Instance);
}

} // namespace moto
