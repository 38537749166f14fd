// The movers run on the engine's tweens (platform, hammer), its physics steps (rotator, turner) and
// its frame (free rotator).
#include "game/props/Movers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace game {

using namespace engine;

// Gives props their motion, either by a looping tween set up once or by a small turn on each tick.
// PlatformMover and HammerMover read their fields only in Start, so a later change to them does
// not reach the running tween. The other movers read theirs on every tick, so a change shows at
// once.
void PlatformMover::Start() {
    TweenOptions o;
    o.duration = movingTime * 1.5f;
    o.easing = Easing::InOutCubic;
    o.loop = TweenLoop::PingPong;
    Tween::MoveLocalTo(gameObject(), transform()->localPosition + moveDistance, o);
}

void PlatformMover::Describe(TypeInfo<PlatformMover>& t) {
    t.Field("moveDistance", &PlatformMover::moveDistance).Field("movingTime", &PlatformMover::movingTime);
}

void HammerMover::Start() {
    TweenOptions o;
    o.duration = 3.0f;
    o.easing = Easing::InOutQuad;
    o.loop = TweenLoop::PingPong;
    Tween::RotateTo(gameObject(), TweenTarget::Z(rotateZ), o);
}

void HammerMover::Describe(TypeInfo<HammerMover>& t) {
    t.Field("rotateZ", &HammerMover::rotateZ);
}

void RigidbodyRotator::Awake() {
    // A body set in content wins over the one on this object.
    if (!rb) rb = GetComponent<Rigidbody>();
}

void RigidbodyRotator::FixedUpdate() {
    if (!rb) return;
    // The factor scales the configured rate: a velocity of 100 with a step of 0.02 s gives 100 x
    // 0.7 x 0.02 = 1.4 degrees a step, or 70 degrees per second.
    dr_ = Euler(velocity * 0.7f * Time::fixedDeltaTime);
    // The increment is applied in the body's own frame.
    rb->MoveRotation(rb->rotation() * dr_);
}

void RigidbodyRotator::Describe(TypeInfo<RigidbodyRotator>& t) {
    t.Field("rb", &RigidbodyRotator::rb).Field("velocity", &RigidbodyRotator::velocity);
}

void BasicTurner::FixedUpdate() {
    // No step time enters here, so the rate follows the physics step: a speed of 2 at 50 steps per
    // second turns 100 degrees per second.
    transform()->Rotate(vec3(speed, 0, 0), Space::Self);
}

void BasicTurner::Describe(TypeInfo<BasicTurner>& t) {
    t.Field("speed", &BasicTurner::speed);
}

void ObjectRotator::LateUpdate() {
    // The || binds before the ?:, so local alone is enough to select real time.
    const float dt = useUnscaledTime || local ? Time::unscaledDeltaTime : Time::deltaTime;
    transform()->Rotate(vec3(rot_speed_x, rot_speed_y, rot_speed_z) * dt, local ? Space::Self : Space::World);
}

void ObjectRotator::Describe(TypeInfo<ObjectRotator>& t) {
    t.Field("rot_speed_x", &ObjectRotator::rot_speed_x)
        .Field("rot_speed_y", &ObjectRotator::rot_speed_y)
        .Field("rot_speed_z", &ObjectRotator::rot_speed_z)
        .Field("local", &ObjectRotator::local)
        .Field("useUnscaledTime", &ObjectRotator::useUnscaledTime);
}

} // namespace game
