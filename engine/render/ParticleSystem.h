// Particles simulated on the CPU (smoke, dust, sparks) and drawn as camera-facing billboards with the
// system's material ("Particles/Additive" or "Particles/AlphaBlended"; without a texture, soft discs).
// Each system draws its random numbers from its own generator, so effects never shift the game's
// seeded sequence.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/CosmeticRandom.h"
#include "engine/render/EnabledBehaviour.h"
#include "engine/render/ParticleModules.h"

#include <memory>
#include <vector>

namespace engine {

template <class T> class TypeInfo;

struct Particle {
    vec3 position{0}; // in the system's space (local or world, as simulated)
    vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public EnabledBehaviour<ParticleSystem> {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleLifetimeModule lifetime;
    std::shared_ptr<Material> material;
    int randomSeed = 0; // 0: seeded from the object's name

    void Play();
    void Stop();  // stops emitting; live particles finish their lives
    void Clear(); // removes every live particle
    void Emit(int count);
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emission.enabled; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The size and colour a particle is drawn with now (its lifetime changes applied).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void Update() override;

    static void Describe(TypeInfo<ParticleSystem>& t);

private:
    void Spawn();
    CosmeticRandom rng_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    vec3 lastPosition_{0};
    bool hasLastPosition_ = false;
    std::vector<Particle> particles_;
};

} // namespace engine
