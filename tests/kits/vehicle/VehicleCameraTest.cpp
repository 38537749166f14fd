// The chase camera's shake at speed: it shakes the pivot from a stream of its own, so switching it on
// or off leaves the game's seeded random sequence as it was.
#include "kits/vehicle/VehicleCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// A rig that reads 250 km/h whatever it follows.
class FastCamera : public kits::VehicleCamera {
protected:
    float TargetSpeed() const override { return 250; }
};

struct ShakeRun {
    bool shook = false;
    std::vector<uint32_t> gameSequence;
};

ShakeRun Ride(bool shake) {
    Scene::ResetAll();
    FrameLoop::ClearHooks();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60));
    Random::Seed(42);
    GameObject* bike = GameObject::Create("Bike");
    auto* rig = GameObject::Create("Rig")->AddComponent<FastCamera>();
    rig->SetTarget(bike);
    rig->useShake = shake;
    ShakeRun run;
    for (int i = 0; i < 60; ++i) {
        FrameLoop::RunFrame();
        run.shook = run.shook || rig->pivot()->localPosition != vec3(0);
    }
    for (int i = 0; i < 8; ++i)
        run.gameSequence.push_back(Random::Next());
    Scene::ResetAll();
    return run;
}

TEST(VehicleCamera, ShakeLeavesTheGamesRandomSequenceAlone) {
    ShakeRun still = Ride(false), shaking = Ride(true);
    EXPECT_FALSE(still.shook);
    EXPECT_TRUE(shaking.shook) << "at 250 km/h the view shakes";
    EXPECT_EQ(shaking.gameSequence, still.gameSequence);
    EXPECT_EQ(Ride(true).gameSequence, shaking.gameSequence) << "and repeats";
}

} // namespace
