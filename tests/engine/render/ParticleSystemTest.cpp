// Particle systems: how many are emitted and for how long, what Stop and the emission switch do, and that
// effects never disturb the game's seeded random numbers.
#include "engine/render/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Steps particle systems by hand and compares the number alive with rate times time. Make returns
// a system that is already playing, with a lifetime of 1 second and 30 particles a second, and Run
// advances it in steps of 1/60 second. No real clock takes part, so the counts do not depend on
// the machine's speed. Tests change settings between runs, and the following steps use them.
class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override { Scene::ResetAll(); }
    void TearDown() override { Scene::ResetAll(); }

    ParticleSystem* Make(const char* name = "Smoke") {
        // Awake runs as it is added: seeded from the name, playing.
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1;
        ps->main.startSpeed = 2;
        ps->emission.rateOverTime = 30;
        return ps;
    }
    static void Run(ParticleSystem* ps, float seconds) {
        // Adding 0.5 rounds to the nearest step, so a product that falls just short of a whole
        // number does not lose one: 0.1 s gives 6.5, cut to 6 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            ps->Simulate(1.0f / 60);
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
    ParticleSystem* ps = Make();
    ASSERT_TRUE(ps->isPlaying());
    Run(ps, 0.5f);
    // 30 a second for half a second is 15; one either way allows for where the steps fall.
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    Run(ps, 2);
    EXPECT_NEAR(ps->particleCount(), 30, 2); // a second's worth alive at any time
    for (const Particle& p : ps->particles())
        EXPECT_LT(p.age, p.lifetime);
}

TEST_F(ParticleSystemTest, StopAndTheEmissionSwitchEndEmissionButLetParticlesFinish) {
    for (bool useStop : {true, false}) {
        ParticleSystem* ps = Make();
        Run(ps, 1);
        int before = ps->particleCount();
        ASSERT_GT(before, 20);
        if (useStop)
            ps->Stop();
        else
            ps->emission.enabled = false;
        EXPECT_FALSE(ps->isEmitting());
        Run(ps, 0.5f);
        // Half a second on, the particles from the later half of the first run are still younger
        // than 1 second. The further second below outlasts them too.
        EXPECT_GT(ps->particleCount(), 0);
        EXPECT_LT(ps->particleCount(), before);
        Run(ps, 1);
        EXPECT_EQ(ps->particleCount(), 0) << (useStop ? "Stop" : "emission off");
    }
}

TEST_F(ParticleSystemTest, AOneShotSystemEmitsForItsDurationOnly) {
    ParticleSystem* ps = Make();
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    // Longer than the run, so none die and the count is all that were emitted: 30 * 0.5 = 15.
    ps->main.startLifetime = 10;
    Run(ps, 2);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    ps->main.maxParticles = 20;
    // Emit works on a system that has finished, but maxParticles still holds: with about 15 alive,
    // only some 5 of the 100 fit.
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    ParticleSystem* ps = Make();
    ps->main.simulationSpace = ParticleSimulationSpace::World;
    // Without speed or a spread-out shape, the particle could only move by following its
    // transform, which is what must not happen.
    ps->main.startSpeed = 0;
    ps->shape.shape = ParticleShapeType::Point;
    ps->Emit(1);
    ps->transform()->localPosition = {10, 0, 0};
    Run(ps, 0.1f);
    EXPECT_EQ(ps->particles()[0].position, vec3(0));
}

TEST_F(ParticleSystemTest, EffectsRepeatExactlyAndLeaveTheGamesRandomNumbersAlone) {
    Random::Seed(42);
    // Notes the first number seed 42 gives, then seeds again. Had a system drawn from this
    // generator, the later call to Next would return a number further on.
    uint32_t expected = Random::Next();
    Random::Seed(42);
    ParticleSystem* a = Make("Sparks");
    ParticleSystem* b = Make("Sparks");
    Run(a, 1);
    Run(b, 1);
    EXPECT_EQ(Random::Next(), expected);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    ParticleSystem* other = Make("Dust");
    Run(other, 1);
    // The seed comes from the object's name, so another name gives another pattern.
    EXPECT_NE(other->particles()[0].velocity, a->particles()[0].velocity);
}

TEST_F(ParticleSystemTest, ARateSetAtRunTimeEmitsNoMoreThanTheSystemHolds) {
    ParticleSystem* ps = Make();
    ps->main.maxParticles = 50;
    // One step asks for 3e38 / 60 = 5e36 particles. The amount must be limited before it becomes
    // an int, as converting a float that is out of range is undefined.
    ps->emission.rateOverTime = 3e38f; // far more in one step than an int counts
    Run(ps, 0.1f);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Clear();
    ps->emission.rateOverTime = -100;
    Run(ps, 0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    // If the negative rate were summed up, half a second would leave -50, and the 15 due next
    // would not appear.
    ps->emission.rateOverTime = 30;
    Run(ps, 0.5f);
    EXPECT_NEAR(ps->particleCount(), 15, 1) << "a negative rate leaves no debt behind";
}

} // namespace
