// Off the edge of the test track: the motorcycle falls below the world's floor and the reset brings it
// back to the start, upright and at rest, whatever keys are held, and the fall never runs away.
#include "engine/core/FrameLoop.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/game/vehicle/RideFixture.h"

#include <cmath>

using namespace engine;
using game::TheManager;

namespace {

class FallOffTheTrack : public RideFixture {};

TEST_F(FallOffTheTrack, BelowTheFloorTheResetBringsTheBikeBackToTheStart) {
    Ride("010");
    game::VehicleController* c = bike();
    ASSERT_TRUE(c);
    Transform* car = TheManager::carObject->transform();
    const vec3 start = TheManager::carStartTransform->position();
    // The ground's underside is at y = -1: the floor lies 20 m lower.
    EXPECT_NEAR(Physics::floorHeight(), -21, 0.01f);
    // Past the ground's far edge, riding on with gas and brake held (the pedals that kept a push on).
    car->SetPosition({0, 1, -320});
    Physics::SyncTransforms();
    c->rigid()->SetVelocity({0, 0, -20});
    c->gasInput = c->brakeInput = 1;
    float lowest = 0, fastest = 0;
    bool back = false;
    for (int i = 0; i < 60 * 30 && !back; ++i) {
        FrameLoop::RunFrame();
        lowest = std::min(lowest, car->position().y);
        fastest = std::max(fastest, glm::length(c->rigid()->velocity()));
        back = glm::length(car->position() - start) < 1;
    }
    EXPECT_TRUE(back) << "never put back; now at y = " << car->position().y;
    EXPECT_GT(lowest, Physics::floorHeight() - 2) << "fell far below the floor";
    EXPECT_LT(fastest, 40) << "m/s: a fall of 20 m and a ride at 70 km/h, no more";
    // Pedals off, it stands at the start on both wheels.
    c->gasInput = c->brakeInput = 0;
    Seconds(3);
    EXPECT_LT(glm::length(car->position() - start), 1);
    EXPECT_TRUE(c->frontWheelCollider->isGrounded() && c->rearWheelCollider->isGrounded());
}

} // namespace
