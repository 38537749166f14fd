// The settings of a particle system, grouped as content writes them: "main", "emission", "shape" and
// "lifetime" objects of a ParticleSystem component.
#pragma once

#include "engine/core/Color.h"

namespace engine {

template <class T> class TypeInfo;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere, Point };

struct ParticleMainModule {
    float duration = 5; // one cycle of emission, seconds
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float startVariation = 0; // 0..1: lifetime, speed and size vary by up to this fraction
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;

    static void Describe(TypeInfo<ParticleMainModule>& t);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;    // particles per second
    float rateOverDistance = 0; // particles per metre the system moves (world space)

    static void Describe(TypeInfo<ParticleEmissionModule>& t);
};

struct ParticleShapeModule {
    ParticleShapeType shape = ParticleShapeType::Cone; // a cone opens along the object's forward
    float angle = 25;                                  // cone half-angle, degrees
    float radius = 1;                                  // where particles start: within this radius

    static void Describe(TypeInfo<ParticleShapeModule>& t);
};

// How a particle changes from birth to death: its size and opacity at the end, as multipliers.
struct ParticleLifetimeModule {
    float endSize = 1;
    float endAlpha = 1;

    static void Describe(TypeInfo<ParticleLifetimeModule>& t);
};

} // namespace engine
