// Bodies: resting, falling, forces in every mode, drag, constraints, teleports, kinematic moves,
// compound shapes, explosions and sleep.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <nlohmann/json.hpp>

using namespace physicstest;

namespace {

// Runs bodies through short simulated scenes and compares where they end up and how fast they move
// with values worked out by hand or by a small reference loop. A test builds its boxes and balls,
// advances time in steps of 0.02 s, then reads transforms and velocities. Tests that loop over
// cases reset the scene before each one, so body pointers from an earlier case must not be used
// again. Gravity is global: the tests that switch it off put it back at their end.
class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, BoxRestsOnGroundWithoutCreeping) {
    // Awake and allowed to sleep: neither may drift a centimetre in ten seconds.
    for (float sleep : {0.005f, 0.0f}) {
        SCOPED_TRACE(sleep);
        Scene::ResetAll();
        StaticBox({0, -0.5f, 0}, {20, 1, 20});
        Rigidbody* box = BoxBody({0, 0.51f, 0}, 10);
        box->sleepThreshold = sleep;
        // The box starts 1 cm above its resting height, so it first drops and settles. Only
        // movement after this second counts as creep.
        Seconds(1);
        vec3 start = box->transform()->position();
        Seconds(10);
        vec3 end = box->transform()->position();
        EXPECT_LT(glm::length(end - start), 0.01f);
        EXPECT_NEAR(end.y, 0.5f, 0.02f) << "resting on the ground, not in it";
        EXPECT_LT(Angle(box->transform()->rotation(), quat(1, 0, 0, 0)), 0.5f);
    }
}

TEST_F(RigidbodyTest, FreeFallFollowsGravityAndTheDragLaw) {
    const float g = 9.81f, t = 3, dt = 0.02f;
    for (float drag : {0.0f, 0.5f}) {
        SCOPED_TRACE(drag);
        Scene::ResetAll();
        Rigidbody* ball = SphereBody({0, 1000, 0});
        ball->drag = drag;
        Seconds(t);
        float fallen = 1000 - ball->transform()->position().y;
        if (drag == 0) {
            EXPECT_NEAR(-ball->velocity().y, g * t, 0.01f * g * t);
            EXPECT_NEAR(fallen, 0.5f * g * t * t, 0.01f * 0.5f * g * t * t);
        } else {
            // Each step: v <- v (1 - drag dt) + g dt, then the position moves by v dt.
            double v = 0, x = 0;
            // 150 steps of 0.02 s are the 3 s of the fall. With drag 0.5 each step keeps 99% of
            // the speed and adds 0.196 m/s, which comes to about 15.3 m/s against 29.4 without
            // drag.
            for (int i = 0; i < 150; ++i) {
                v = v * (1 - drag * dt) + g * dt;
                x += v * dt;
            }
            EXPECT_NEAR(-ball->velocity().y, v, 1e-3 * v);
            EXPECT_NEAR(fallen, x, 1e-3 * x);
        }
    }
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheyShould) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expected; // velocity after one step for a push of 10 on a 2 kg body
    } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10 * 0.02f},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    // Force and Impulse are divided by the 2 kg mass, Force and Acceleration are multiplied by the
    // 0.02 s step, so the expected speeds are 0.1, 0.2, 5 and 10 m/s.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Scene::ResetAll();
        Rigidbody* rb = BoxBody({0, 0, 0}, 2);
        rb->angularDrag = 0;
        Steps(1);
        rb->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
        // The same push as a torque in the body's own axes, after turning it a quarter.
        rb->SetVelocity(vec3(0));
        rb->transform()->SetRotation(AngleAxis(90, math::Up));
        Steps(1);
        rb->AddRelativeTorque({1, 0, 0}, c.mode);
        Steps(1);
        vec3 w = rb->angularVelocity();
        EXPECT_GT(std::abs(w.z), 1e-4f) << "local X of a body turned about Y is world Z";
        EXPECT_NEAR(w.x, 0, 1e-5f);
    }
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, ForceAtAnOffsetSpinsTheBody) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = BoxBody({0, 0, 0}, 1);
    Steps(1);
    // The lever (0.5, 0, 0) crossed with the push (0, 0, 1) gives (0, -0.5, 0), a turn about Y.
    // The linear part ignores the lever: 1 N s on 1 kg is 1 m/s.
    rb->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
    EXPECT_GT(std::abs(rb->angularVelocity().y), 0.1f);
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = BoxBody({0, 0, 0});
    rb->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    Steps(1);
    rb->AddForce({5, 5, 0}, ForceMode::VelocityChange);
    rb->AddTorque({3, 3, 3}, ForceMode::VelocityChange);
    Seconds(1);
    vec3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, 5, 0.01f);
    EXPECT_LT(Angle(rb->transform()->rotation(), quat(1, 0, 0, 0)), 1e-3f);
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, MovedTransformTeleportsAndKeepsVelocity) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = BoxBody({0, 0, 0});
    rb->SetVelocity({1, 0, 0});
    Seconds(1);
    EXPECT_NEAR(rb->transform()->position().x, 1, 1e-3f);
    // Written to the transform, not through the body. The next step has to start from here and add
    // 1 m/s for 0.02 s, giving 10.02; a body that kept its old pose would come out near 1.02.
    rb->transform()->SetPosition({10, 5, 0});
    Steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(rb->transform()->position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, KinematicBodyMovesToItsTargetAndPushes) {
    StaticBox({0, -0.5f, 0}, {40, 1, 40});
    Rigidbody* pusher = BoxBody({0, 1, 0}, 1, {1, 2, 4}, "Pusher");
    pusher->isKinematic = true;
    Rigidbody* crate = BoxBody({2, 0.5f, 0}, 1, vec3(1), "Crate");
    Seconds(0.5f);
    for (int i = 1; i <= 100; ++i) {
        // Each step gets a fresh target 5 cm further on, which is 2.5 m/s. The pusher's front face
        // ends at 5.5 m, so a crate it passed through would still be near 2 m.
        pusher->MovePosition({0.05f * i, 1, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 5, 1e-4f) << "a kinematic body goes exactly where told";
    EXPECT_NEAR(pusher->transform()->position().y, 1, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 5.4f) << "and shoves what is in the way";
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneCompoundBody) {
    GameObject* root = GameObject::Create("Bike");
    root->AddComponent<BoxCollider>()->size = vec3(1);
    GameObject* child = Scene::Current().Create("Tail", root->transform());
    child->transform()->localPosition = {2, 0, 0};
    BoxCollider* tail = child->AddComponent<BoxCollider>();
    // Added after both colliders, so it has to gather those already on the object and its child.
    // The tail keeps its default size, and the centre at (0 + 2) / 2 = 1 and the hit at 0.5 rely
    // on that being a unit cube.
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->useGravity = false;
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 1, 1e-5f) << "two equal boxes: the middle";
    EXPECT_EQ(tail->attachedRigidbody(), rb);
    auto hit = Physics::Raycast({2, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, tail);
    EXPECT_EQ(hit->rigidbody, rb);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    // The child moves with the body and the body turns about its centre of mass.
    rb->SetAngularVelocity({0, 1, 0});
    Seconds(1);
    vec3 com = rb->worldCenterOfMass();
    EXPECT_NEAR(com.x, 1, 1e-3f);
    EXPECT_NEAR(com.z, 0, 1e-3f);
    // The tail starts 1 m from the centre of mass and must keep that distance as it circles.
    // Turning about the root's origin instead would have moved the centre.
    EXPECT_NEAR(glm::length(child->transform()->position() - com), 1, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionFallsOffWithDistanceToTheSurface) {
    // Zero gravity has to outlast the scene resets below: one step of falling would add about 0.2
    // m/s, twice the tolerance, to the ball that must stay still.
    Physics::SetGravity({0, 0, 0});
    struct Case {
        float centreDistance, radius, expected; // expected speed of a 1 kg ball of radius 0.5
    } cases[] = {
        {2.5f, 10, 100 * (1 - 2.0f / 10)}, // surface 2 m away
        {8.5f, 10, 100 * (1 - 8.0f / 10)},
        {11, 10, 0},  // out of reach
        {50, 0, 100}, // no radius: full force anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centreDistance);
        Scene::ResetAll();
        Rigidbody* ball = SphereBody({c.centreDistance, 0, 0});
        ball->angularDrag = 0;
        Steps(1);
        // On 1 kg an impulse in N s equals the speed in m/s. The ball's radius comes off the
        // distance first: 2.5 - 0.5 = 2 m leaves 80, 8.5 - 0.5 = 8 m leaves 20, and 11 - 0.5 =
        // 10.5 m is past the radius of 10.
        ball->AddExplosionForce(100, {0, 0, 0}, c.radius, 0, ForceMode::Impulse);
        Steps(1);
        vec3 v = ball->velocity();
        EXPECT_NEAR(glm::length(v), c.expected, 1e-3f * 100);
        if (c.expected > 0) {
            EXPECT_GT(v.x, 0) << "away from the centre";
        }
    }
    // The upwards modifier throws it up without changing how hard.
    Scene::ResetAll();
    Rigidbody* ball = SphereBody({2.5f, 0, 0});
    Steps(1);
    ball->AddExplosionForce(100, {0, 0, 0}, 10, 2, ForceMode::Impulse);
    Steps(1);
    EXPECT_GT(ball->velocity().y, 10);
    EXPECT_NEAR(glm::length(ball->velocity()), 80, 0.1f);
    Physics::SetGravity({0, -9.81f, 0});
}

TEST_F(RigidbodyTest, RestingBodySleepsAndAForceWakesIt) {
    StaticBox({0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = BoxBody({0, 0.5f, 0});
    Seconds(4);
    EXPECT_TRUE(box->IsSleeping());
    // The next check comes before any step, so the call itself has to wake the body.
    box->AddForce({0, 500, 0});
    EXPECT_FALSE(box->IsSleeping());
    Steps(5);
    EXPECT_GT(box->transform()->position().y, 0.55f);
}

TEST_F(RigidbodyTest, HashStateListsEveryBodysVelocities) {
    Rigidbody* a = BoxBody({0, 10, 0});
    BoxBody({5, 10, 0}, 1, vec3(1), "Other");
    Steps(10);
    auto state = Physics::BodiesState();
    ASSERT_EQ(state.size(), 2u);
    EXPECT_FLOAT_EQ(state[0][1].get<float>(), a->velocity().y);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::BodiesState().size(), 1u);
}

} // namespace
