// Emission, motion and ageing of particles; drawing is the renderer's.
#include "engine/render/ParticleSystem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Simulates particles on the CPU. Update passes the frame's time to Simulate, which first ages,
// moves and removes the live particles and then, while playing, works out how many to add and
// hands that number to Emit. Emit calls Spawn, which picks a start point, direction and varied
// values from the shape and main modules. SizeOf and ColorOf derive the drawn look from age
// without changing the particle. The Describe functions register the fields and methods by name.
void ParticleMainModule::Describe(TypeInfo<ParticleMainModule>& t) {
    t.Field("duration", &ParticleMainModule::duration)
        .Field("loop", &ParticleMainModule::loop)
        .Field("startDelay", &ParticleMainModule::startDelay)
        .Field("startLifetime", &ParticleMainModule::startLifetime)
        .Field("startSpeed", &ParticleMainModule::startSpeed)
        .Field("startSize", &ParticleMainModule::startSize)
        .Field("startColor", &ParticleMainModule::startColor)
        .Field("startVariation", &ParticleMainModule::startVariation)
        .Field("gravityModifier", &ParticleMainModule::gravityModifier)
        .Field("simulationSpace", &ParticleMainModule::simulationSpace)
        .Field("maxParticles", &ParticleMainModule::maxParticles)
        .AtLeast(0)
        .Field("playOnAwake", &ParticleMainModule::playOnAwake);
}

void ParticleEmissionModule::Describe(TypeInfo<ParticleEmissionModule>& t) {
    t.Field("enabled", &ParticleEmissionModule::enabled)
        .Field("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .AtLeast(0)
        .Field("rateOverDistance", &ParticleEmissionModule::rateOverDistance)
        .AtLeast(0);
}

void ParticleShapeModule::Describe(TypeInfo<ParticleShapeModule>& t) {
    t.Field("shape", &ParticleShapeModule::shape)
        .Field("angle", &ParticleShapeModule::angle)
        .Field("radius", &ParticleShapeModule::radius);
}

void ParticleLifetimeModule::Describe(TypeInfo<ParticleLifetimeModule>& t) {
    t.Field("endSize", &ParticleLifetimeModule::endSize).Field("endAlpha", &ParticleLifetimeModule::endAlpha);
}

// Seeding comes before Play, and an Emit made before Awake would draw from the generator's default
// state. A nonzero randomSeed takes precedence over the object's name.
void ParticleSystem::Awake() {
    rng_ = randomSeed ? CosmeticRandom(static_cast<uint32_t>(randomSeed))
                      : CosmeticRandom::ForName(gameObject()->name);
    if (main.playOnAwake) Play();
}

// Calling this while already playing keeps the cycle time, so the delay and duration do not start
// over. The last position is always forgotten, so a move made while stopped is not counted as
// distance travelled.
void ParticleSystem::Play() {
    if (!playing_) cycleTime_ = 0;
    playing_ = true;
    hasLastPosition_ = false;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Works whether or not the system is playing or its emission is enabled. A zero or negative count
// does nothing, and Spawn drops whatever exceeds maxParticles.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    // Scales a value by a random factor around 1: with startVariation 0.2, a draw of 0.75 gives 1
    // + 0.2 * 0.5 = 1.1. Each call takes a new draw, so lifetime, size and speed vary
    // independently, and reordering the calls changes what a given seed produces.
    auto vary = [&](float v) { return v * (1 + main.startVariation * (rng_.value() * 2 - 1)); };
    Particle p;
    vec3 dir;
    vec3 start;
    if (shape.shape == ParticleShapeType::Sphere) {
        // A uniform height z with a uniform angle spreads directions evenly over the sphere; two
        // uniform angles would crowd the poles. The cube root below likewise fills the volume
        // evenly instead of bunching starts at the centre.
        float z = rng_.value() * 2 - 1, a = rng_.value() * 6.2831853f, r = std::sqrt(1 - z * z);
        dir = {r * std::cos(a), r * std::sin(a), z};
        start = dir * shape.radius * std::cbrt(rng_.value());
    } else if (shape.shape == ParticleShapeType::Cone) {
        // Start on the base disc, leave at an angle that grows towards its rim.
        float a = rng_.value() * 6.2831853f, r = std::sqrt(rng_.value());
        vec2 disc = {std::cos(a) * r, std::sin(a) * r};
        start = vec3(disc * shape.radius, 0);
        // The clamp stops short of 90 degrees, where the tangent has no finite value. At 45
        // degrees the tilt is 1, so a start halfway to the rim leaves at about 27 degrees and one
        // on the rim at 45.
        float tilt = std::tan(glm::radians(Clamp(shape.angle, 0.0f, 89.0f)));
        dir = glm::normalize(vec3(disc * tilt, 1));
    } else {
        start = vec3(0);
        dir = {0, 0, 1};
    }
    // The floor keeps lifetimes positive even when variation turns the value negative, so age can
    // be divided by lifetime.
    p.lifetime = std::max(0.01f, vary(main.startLifetime));
    p.size = std::max(0.0f, vary(main.startSize));
    p.color = main.startColor;
    vec3 velocity = dir * vary(main.startSpeed);
    // World-space particles pass through the transform once, at birth, so later movement of the
    // object leaves them behind. Local ones stay in the object's axes.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform()->TransformPoint(start);
        p.velocity = transform()->TransformDirection(velocity);
    } else {
        p.position = start;
        p.velocity = velocity;
    }
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Gravity pulls along the world's down; a local-space system feels it in its own axes.
    vec3 gravity = vec3(0, -9.81f, 0) * main.gravityModifier;
    if (main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    // Velocity is updated before position, so each move already includes this step's gravity.
    // Particles added further down are first moved in the next step.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before the room is counted, so their places can be refilled in the same
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    // The part of this step inside the emission window: after the delay, and within the duration
    // unless the system loops.
    float from = std::max(cycleTime_, main.startDelay);
    cycleTime_ += dt;
    float to = main.loop ? cycleTime_ : std::min(cycleTime_, main.startDelay + main.duration);
    float emitting = std::max(0.0f, to - from);
    vec3 here = transform()->position();
    if (emission.enabled && emitting > 0) {
        // The fraction left from earlier steps is added so low rates still emit: 25 per second
        // over 0.1 seconds is 2.5, which emits 2 and carries 0.5.
        float count = emitCarry_ + emission.rateOverTime * emitting;
        if (emission.rateOverDistance > 0 && hasLastPosition_)
            count += glm::length(here - lastPosition_) * emission.rateOverDistance;
        // A rate set at run time may be anything: a step emits at most what the system has room for
        // (the rest would be dropped anyway), which keeps the count an int.
        const int room = std::max(0, main.maxParticles - particleCount());
        if (!(count >= 0)) count = 0; // a negative or NaN rate emits nothing
        int whole = count < static_cast<float>(room) ? static_cast<int>(count) : room;
        // An infinite count carries nothing, because infinity minus infinity is NaN and would
        // spoil the following steps.
        emitCarry_ = std::isfinite(count) ? count - std::floor(count) : 0;
        Emit(whole);
    }
    lastPosition_ = here;
    hasLastPosition_ = true;
    // Tested after emitting, so the step that crosses the end still emits its share.
    if (!main.loop && cycleTime_ >= main.startDelay + main.duration) playing_ = false;
}

// endSize is a factor on the starting size, not a size: a particle of size 2 with endSize 0.5 is
// drawn at 1.5 halfway through its life.
float ParticleSystem::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    return p.size * LerpUnclamped(1.0f, lifetime.endSize, t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    Color c = p.color;
    c.a *= LerpUnclamped(1.0f, lifetime.endAlpha, t);
    return c;
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("material", &ParticleSystem::material)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Property("enabled", &ParticleSystem::enabled, &ParticleSystem::SetEnabled)
        .ReadOnly("isPlaying", &ParticleSystem::isPlaying)
        .ReadOnly("particleCount", &ParticleSystem::particleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

} // namespace engine
