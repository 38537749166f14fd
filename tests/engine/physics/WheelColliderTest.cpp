// The ray-cast wheel on a two-wheel rig (a box body on a front and a rear wheel, roll frozen as a
// rider would hold it): standing still, driving, steering, braking within the friction limit and
// landing without a bounce; one grip shared by braking and cornering, and forces that stay bounded.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"

#include <cmath>

using namespace physicstest;

namespace {

constexpr float kMass = 200, kRadius = 0.3f;

class WheelColliderTest : public PhysicsFixture {
protected:
    // Ground top at y = 0; the body's centre rests at 0.6 m with the suspension at its target.
    void Rig(float height = 0.6f) {
        ground = StaticBox({0, -0.5f, 0}, {400, 1, 400});
        GameObject* g = GameObject::Create("Rig");
        g->transform()->SetPosition({0, height, 0});
        g->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 1.6f};
        body = g->AddComponent<Rigidbody>();
        body->mass = kMass;
        body->sleepThreshold = 0; // a rider's hands keep a real bike awake; so must the tyres
        body->constraints = RigidbodyConstraints::FreezeRotationZ;
        for (int i = 0; i < 2; ++i) {
            GameObject* w = Scene::Current().Create(i == 0 ? "Front" : "Rear", g->transform());
            w->transform()->localPosition = {0, -0.2f, i == 0 ? 0.7f : -0.7f};
            WheelCollider* wc = w->AddComponent<WheelCollider>();
            wc->radius = kRadius;
            wc->mass = 15;
            wc->suspensionDistance = 0.2f;
            wc->suspensionSpring = {30000, 3000, 0.5f};
            wc->forwardFriction.asymptoteValue = 0.75f;
            (i == 0 ? front : rear) = wc;
        }
    }
    // Rolls the rig at `speed` m/s along +Z until its wheels turn with the ground.
    void Roll(float speed) {
        Seconds(0.5f);
        body->SetVelocity({0, 0, speed});
        Seconds(0.5f);
    }
    GameObject* ground = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;
};

TEST_F(WheelColliderTest, StandingRigStaysStill) {
    Rig();
    Seconds(1);
    vec3 start = body->transform()->position();
    quat startRot = body->transform()->rotation();
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        float y = body->transform()->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_LT(glm::length(body->transform()->position() - start), 0.01f) << "no creep in 10 s";
    EXPECT_LT(highest - lowest, 0.002f) << "no jitter";
    EXPECT_LT(Angle(body->transform()->rotation(), startRot), 0.2f);
    EXPECT_TRUE(front->isGrounded() && rear->isGrounded());
    EXPECT_NEAR(front->sprungMass() + rear->sprungMass(), kMass, 1e-3f);
    EXPECT_NEAR(front->sprungMass(), kMass / 2, 1) << "centre of mass half-way";
    // At rest the suspension sits at its target, so the wheel centres hang 0.1 m below their mounts.
    vec3 pos;
    quat rot;
    front->GetWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, kRadius, 0.01f);
    WheelHit hit;
    ASSERT_TRUE(front->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    EXPECT_NEAR(hit.force, kMass / 2 * 9.81f, 0.02f * kMass / 2 * 9.81f);
    EXPECT_NEAR(front->rpm(), 0, 0.5f);
}

TEST_F(WheelColliderTest, MotorDrivesForwardWithTheWheelRollingAtGroundSpeed) {
    Rig();
    Seconds(0.5f);
    rear->motorTorque = 150;
    Seconds(4);
    float v = body->velocity().z;
    EXPECT_GT(v, 5) << "150 N m on a 0.3 m wheel pushes 200 kg at up to 2.5 m/s^2";
    EXPECT_LT(v, 10.5f);
    EXPECT_NEAR(std::abs(body->velocity().x), 0, 0.05f);
    float surface = rear->rpm() / 60 * 6.2831853f * kRadius;
    EXPECT_NEAR(surface, v, 0.1f * v) << "a little slip, not a spin";
    WheelHit hit;
    ASSERT_TRUE(rear->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0) << "driving: the tyre turns faster than the ground passes";
    EXPECT_LT(hit.forwardSlip, 0.2f);
    EXPECT_NEAR(hit.sidewaysSlip, 0, 0.01f);
    EXPECT_NEAR(front->rpm() / 60 * 6.2831853f * kRadius, v, 0.02f * v) << "the free wheel just rolls";
}

TEST_F(WheelColliderTest, SteeringTurnsTowardsTheSteeredSide) {
    Rig();
    Roll(10);
    front->steerAngle = 10;
    Seconds(1);
    vec3 v = body->velocity();
    EXPECT_GT(v.x, 0.5f) << "steered right, heading right";
    float yaw = body->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 5);
    EXPECT_LT(yaw, 180) << "turned to the right";
    EXPECT_GT(glm::length(v), 6) << "cornering costs speed, not all of it";
    WheelHit hit;
    ASSERT_TRUE(front->GetGroundHit(hit));
    EXPECT_GT(glm::dot(hit.sidewaysDir, glm::cross(math::Up, hit.forwardDir)), 0.99f);
}

TEST_F(WheelColliderTest, BrakingStopsWithinTheFrictionLimitAndTwiceIt) {
    struct Case {
        const char* name;
        float brakeTorque; // per wheel
        float groundFriction;
    } cases[] = {
        {"firm brake", 0.7f * kMass * 9.81f * kRadius / 2, 1},
        {"locked wheels", 1e5f, 1},
        {"firm brake on a slippery surface", 0.7f * kMass * 9.81f * kRadius / 2, 0.5f},
    };
    const float v0 = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::ResetAll();
        Rig();
        auto surface = std::make_shared<PhysicMaterial>();
        surface->dynamicFriction = c.groundFriction;
        ground->GetComponent<Collider>()->sharedMaterial = surface;
        Roll(v0);
        float v = body->velocity().z;
        float from = body->transform()->position().z;
        front->brakeTorque = rear->brakeTorque = c.brakeTorque;
        for (int i = 0; i < 1000 && body->velocity().z > 0.01f; ++i)
            Steps(1);
        float distance = body->transform()->position().z - from;
        float mu = c.groundFriction * front->forwardFriction.Peak();
        float limit = v * v / (2 * mu * 9.81f);
        EXPECT_GE(distance, limit);
        EXPECT_LE(distance, 2 * limit);
        Seconds(2);
        EXPECT_NEAR(body->velocity().z, 0, 0.01f) << "and stays stopped";
        EXPECT_NEAR(front->rpm(), 0, 1);
    }
}

TEST_F(WheelColliderTest, LandsWithoutBouncing) {
    Rig(1.6f); // a metre above its resting height
    bool landed = false;
    float lowest = 1e9f, highestAfter = -1e9f;
    int airborneAfterLanding = 0;
    for (int i = 0; i < 250; ++i) {
        Steps(1);
        bool grounded = front->isGrounded() || rear->isGrounded();
        float y = body->transform()->position().y;
        if (!landed && grounded) landed = true;
        if (!landed) continue;
        if (!front->isGrounded() || !rear->isGrounded()) ++airborneAfterLanding;
        if (y < lowest) {
            lowest = y;
            highestAfter = y;
        }
        highestAfter = std::max(highestAfter, y);
    }
    ASSERT_TRUE(landed);
    EXPECT_LE(airborneAfterLanding, 2) << "the wheels stay on the ground once down";
    EXPECT_LT(highestAfter, 0.6f + 0.01f) << "no rebound above the resting height";
    EXPECT_NEAR(body->transform()->position().y, 0.6f, 0.01f);
    EXPECT_GT(lowest, 0.2f + 0.01f) << "the body never reached the ground";
}

TEST_F(WheelColliderTest, SubstepsKeepTheSameResultAtRest) {
    Rig();
    front->ConfigureVehicleSubsteps(5, 12, 4);
    Seconds(2);
    vec3 start = body->transform()->position();
    rear->brakeTorque = 500;
    Seconds(5);
    EXPECT_LT(glm::length(body->transform()->position() - start), 0.01f);
}

TEST_F(WheelColliderTest, ForcesStayBoundedWhateverTheInputsOrThePenetration) {
    struct Case {
        const char* name;
        float height; // of the body's centre; 0.6 rests, 0.25 has the body half in the ground
        vec3 velocity;
        float motor, brake, steer; // for the first three steps
        float stepSeconds;
    } cases[] = {
        // Half in the ground the spring, squeezed past its travel, lifts the body out; the stop at full
        // travel adds no more than a walking pace however fine the steps.
        {"sunk into the ground", 0.25f, {0, 0, 0}, 0, 0, 0, 0.02f},
        {"sunk, rolling", 0.25f, {0, 0, 30}, 0, 0, 0, 0.02f},
        {"sunk, stepped finely", 0.25f, {0, 0, 0}, 0, 0, 0, 0.005f},
        {"500 km/h, steered and braking hard", 0.6f, {0, 0, 139}, 0, 1e5f, 30, 0.02f},
        {"500 km/h sideways, driving", 0.6f, {139, 0, 0}, 500, 0, 0, 0.02f},
        {"a torque that is not a number", 0.6f, {0, 0, 10}, NAN, 0, 0, 0.02f},
        {"an endless steering angle", 0.6f, {0, 0, 10}, 0, 0, INFINITY, 0.02f},
        {"an endless brake", 0.6f, {0, 0, 10}, 0, INFINITY, 0, 0.02f},
    };
    struct RestoreStep {
        ~RestoreStep() { Time::fixedDeltaTime = 0.02f; }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::ResetAll();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(c.stepSeconds));
        Time::fixedDeltaTime = c.stepSeconds;
        Rig(c.height);
        body->SetVelocity(c.velocity);
        rear->motorTorque = c.motor;
        front->brakeTorque = rear->brakeTorque = c.brake;
        front->steerAngle = c.steer;
        float rising = 0, fastest = 0;
        int steps = static_cast<int>(2 / c.stepSeconds);
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            if (i == 2) rear->motorTorque = front->brakeTorque = rear->brakeTorque = front->steerAngle = 0;
            vec3 v = body->velocity();
            ASSERT_TRUE(std::isfinite(v.x + v.y + v.z + body->transform()->position().y)) << "step " << i;
            rising = std::max(rising, v.y);
            fastest = std::max(fastest, glm::length(v));
        }
        EXPECT_LT(rising, 4) << "m/s up: thrown out of the ground";
        EXPECT_LE(fastest, glm::length(c.velocity) + 4) << "sped up by its own wheels";
        EXPECT_TRUE(std::isfinite(front->rpm()) && std::isfinite(rear->rpm()));
        vec3 pos;
        quat rot;
        front->GetWorldPose(pos, rot);
        EXPECT_TRUE(std::isfinite(pos.y + rot.w + rot.x + rot.y + rot.z));
    }
}

TEST_F(WheelColliderTest, ASlidingTyreSharesOneGripBetweenBrakingAndCornering) {
    // Tyres that grip as hard sliding as at their peak, both wheels locked and the front steered: each
    // tyre slides forward and sideways at once, and still the rig never slows faster than the ground's
    // friction allows (the rotation is held, so the loads stay the weight's shares).
    for (float steer : {10.0f, 20.0f, 40.0f}) {
        SCOPED_TRACE(steer);
        Scene::ResetAll();
        Rig();
        body->constraints = RigidbodyConstraints::FreezeRotation;
        for (WheelCollider* w : {front, rear}) {
            w->forwardFriction = {0.4f, 1, 0.8f, 1, 1};
            w->sidewaysFriction = {0.2f, 1, 0.5f, 1, 1};
        }
        Roll(20);
        front->steerAngle = steer;
        front->brakeTorque = rear->brakeTorque = 1e5f;
        vec3 last = body->velocity();
        float hardest = 0;
        for (int i = 0; i < 50; ++i) {
            Steps(1);
            vec3 v = body->velocity();
            vec3 a = (v - last) / 0.02f;
            hardest = std::max(hardest, glm::length(vec3(a.x, 0, a.z)));
            last = v;
        }
        EXPECT_LE(hardest, 1.01f * 9.81f) << "m/s^2 across the ground";
        EXPECT_GT(hardest, 0.9f * 9.81f) << "the tyres do slide at their grip";
    }
}

} // namespace
