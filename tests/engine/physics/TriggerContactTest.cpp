// Trigger enter and exit once per pair (also when a side is destroyed or deactivated), contact
// reports, and the layer collision matrix.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

using namespace physicstest;

namespace {

// Counts what listener components hear when colliders touch, overlap or part, and checks the
// counts after a stretch of simulated time. Listener tallies events and keeps the last partner;
// Destroyer adds the removal of a sibling in the middle of a callback. SetUpFall places a trigger
// zone and a falling ball with a listener on both. It must be called again after a scene reset,
// since the fixture's pointers then refer to objects that are gone.
struct Listener : Behaviour {
    int enters = 0, exits = 0, hits = 0;
    // A raw pointer that is not cleared when the other collider goes away, so use it only while
    // both objects live.
    Collider* lastOther = nullptr;
    Collision lastHit;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        lastOther = &other;
    }
    void OnTriggerExit(Collider& other) override {
        ++exits;
        lastOther = &other;
    }
    void OnCollisionEnter(Collision& c) override {
        ++hits;
        lastHit = c;
    }
};

// At one of its contact hooks, destroys a sibling listener at once.
struct Destroyer : Listener {
    enum Hook { Enter, Exit, Hit } at = Enter;
    Ref<Object> victim;
    void Strike(Hook h) {
        if (h == at) Scene::Current().DestroyImmediate(victim.get());
    }
    void OnTriggerEnter(Collider& other) override {
        Listener::OnTriggerEnter(other);
        Strike(Enter);
    }
    void OnTriggerExit(Collider& other) override {
        Listener::OnTriggerExit(other);
        Strike(Exit);
    }
    void OnCollisionEnter(Collision& c) override {
        Listener::OnCollisionEnter(c);
        Strike(Hit);
    }
};

class TriggerContactTest : public PhysicsFixture {
protected:
    // A trigger box at the origin and a ball that falls through it from above.
    void SetUpFall() {
        zone = StaticBox({0, 0, 0}, {4, 2, 4}, "Zone");
        zone->GetComponent<BoxCollider>()->isTrigger = true;
        zoneEar = zone->AddComponent<Listener>();
        // The zone spans y from -1 to 1. With a radius of 0.5 the ball touches it after falling
        // 1.5 m, at about 0.55 s, and is clear of it after 4.5 m, at about 0.96 s.
        ball = SphereBody({0, 3, 0});
        ballEar = ball->gameObject()->AddComponent<Listener>();
    }
    GameObject* zone = nullptr;
    Listener* zoneEar = nullptr;
    Rigidbody* ball = nullptr;
    Listener* ballEar = nullptr;
};

TEST_F(TriggerContactTest, FallingThroughEntersAndLeavesOnceOnBothSides) {
    SetUpFall();
    // Ends between first touch and last, so the entry has been reported and the exit has not.
    Seconds(0.6f);
    EXPECT_EQ(zoneEar->enters, 1);
    EXPECT_EQ(ballEar->enters, 1);
    EXPECT_EQ(zoneEar->lastOther, ball->GetComponent<Collider>());
    EXPECT_EQ(ballEar->lastOther, zone->GetComponent<Collider>());
    EXPECT_EQ(zoneEar->exits, 0) << "still inside";
    Seconds(1.5f);
    EXPECT_EQ(zoneEar->enters, 1);
    EXPECT_EQ(zoneEar->exits, 1);
    EXPECT_EQ(ballEar->exits, 1);
    EXPECT_EQ(ballEar->hits, 0) << "a trigger is not a contact";
}

TEST_F(TriggerContactTest, LeavingByDestroyOrDeactivationStillReportsExitOnce) {
    enum How { DestroyBall, DeactivateBall, DisableZoneCollider, DestroyZone };
    for (How how : {DestroyBall, DeactivateBall, DisableZoneCollider, DestroyZone}) {
        SCOPED_TRACE(how);
        Scene::ResetAll();
        SetUpFall();
        // Without gravity the ball stays in the zone where it is put, so an exit can come only
        // from the change made in the switch.
        ball->useGravity = false;
        ball->transform()->SetPosition({0, 0, 0});
        Steps(2);
        ASSERT_EQ(zoneEar->enters, 1);
        switch (how) {
        case DestroyBall:
            Scene::Current().Destroy(ball->gameObject());
            break;
        case DeactivateBall:
            ball->gameObject()->SetActive(false);
            break;
        case DisableZoneCollider:
            zone->GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case DestroyZone:
            Scene::Current().Destroy(zone);
            break;
        }
        Steps(3);
        // Only a listener that outlives the change can be read: destroying the zone takes zoneEar
        // with it, and destroying the ball takes ballEar.
        if (how == DestroyZone || how == DisableZoneCollider) {
            EXPECT_EQ(ballEar->exits, 1);
            if (how == DisableZoneCollider) {
                EXPECT_EQ(zoneEar->exits, 1) << "its object is still active";
            }
        } else {
            EXPECT_EQ(zoneEar->exits, 1);
            if (how == DeactivateBall) {
                EXPECT_EQ(ballEar->exits, 0) << "an inactive object hears nothing";
            }
        }
        if (how == DeactivateBall) {
            // Coming back inside is a new visit.
            ball->gameObject()->SetActive(true);
            Steps(2);
            EXPECT_EQ(zoneEar->enters, 2);
        }
    }
}

TEST_F(TriggerContactTest, AHandlerDestroyingTheNextListenerSkipsItAndTheRestStillHear) {
    for (Destroyer::Hook at : {Destroyer::Enter, Destroyer::Exit, Destroyer::Hit}) {
        SCOPED_TRACE(at);
        Scene::ResetAll();
        GameObject* host = nullptr;
        // A trigger gives no contact, so the Hit case needs solid ground and a box that lands on
        // it. The box drops 1.5 m in about 0.55 s, well inside the 2.2 s run.
        if (at == Destroyer::Hit) {
            host = StaticBox({0, -0.5f, 0}, {20, 1, 20});
            BoxBody({0, 2, 0});
        } else {
            SetUpFall();
            host = zone;
        }
        // Order matters: the destroyer is added first so that it is called before the victim, and
        // the witness last so that it shows the calls go on past the gap. The victim is held by a
        // Ref, which reads as empty once the object is destroyed.
        auto* destroyer = host->AddComponent<Destroyer>();
        Ref<Listener> victim(host->AddComponent<Listener>());
        Listener* witness = host->AddComponent<Listener>();
        destroyer->at = at;
        destroyer->victim = victim.get();
        Seconds(2.2f);
        EXPECT_FALSE(victim);
        EXPECT_EQ(witness->enters, at == Destroyer::Hit ? 0 : 1);
        EXPECT_EQ(witness->exits, at == Destroyer::Hit ? 0 : 1);
        EXPECT_EQ(witness->hits, at == Destroyer::Hit ? 1 : 0);
    }
}

TEST_F(TriggerContactTest, BodyObjectHearsAboutItsChildTrigger) {
    // The body's own box is on a layer the checkpoint ignores, so only the sensor can meet it.
    Rigidbody* body = BoxBody({0, 5, 0}, 1, vec3(0.2f), "Bike");
    body->gameObject()->layer = 10;
    Physics::IgnoreLayerCollision(10, 0);
    Listener* bodyEar = body->gameObject()->AddComponent<Listener>();
    // The sensor must not take over the body's layer 10, or the ignored pair would silence it too.
    // The listener sits on the body, not here, so the event has to reach it from the child.
    GameObject* sensor = Scene::Current().Create("Sensor", body->transform());
    sensor->AddComponent<SphereCollider>()->isTrigger = true;
    StaticBox({0, 0, 0}, {2, 2, 2}, "Checkpoint")->GetComponent<BoxCollider>()->isTrigger = true;
    Seconds(1.2f);
    EXPECT_EQ(bodyEar->enters, 1) << "the child's trigger moved with the body and reported to it";
}

TEST_F(TriggerContactTest, LandingReportsOneContactWithTheGround) {
    GameObject* ground = StaticBox({0, -0.5f, 0}, {20, 1, 20});
    Listener* groundEar = ground->AddComponent<Listener>();
    Rigidbody* box = BoxBody({0, 5.5f, 0});
    Listener* ear = box->gameObject()->AddComponent<Listener>();
    Seconds(3);
    // The 5 m fall takes about 1 s, so the box then rests for some 2 s, in which a repeated report
    // would show.
    ASSERT_EQ(ear->hits, 1) << "resting on the ground is one contact, not one per step";
    EXPECT_EQ(groundEar->hits, 1);
    const Collision& c = ear->lastHit;
    EXPECT_EQ(c.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.gameObject, ground);
    // Fell 5 m: about 9.9 m/s; the ground comes up at the box relative to it.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 5), 0.3f);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.99f) << "pointing from the ground to the box";
    EXPECT_EQ(c.contacts[0].otherCollider, ground->GetComponent<Collider>());
    EXPECT_EQ(groundEar->lastHit.collider, box->GetComponent<Collider>());
    EXPECT_LT(groundEar->lastHit.contacts[0].normal.y, -0.99f);
}

TEST_F(TriggerContactTest, IgnoredLayersPassThroughSilently) {
    GameObject* ground = StaticBox({0, -0.5f, 0}, {20, 1, 20});
    ground->layer = 8;
    SetUpFall();
    zone->layer = 8;
    ball->gameObject()->layer = 9;
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Seconds(2);
    EXPECT_EQ(zoneEar->enters, 0);
    EXPECT_EQ(ballEar->hits, 0);
    EXPECT_LT(ball->transform()->position().y, -3) << "fell through the ground";
    // Restoring the pair makes them meet again.
    Physics::IgnoreLayerCollision(8, 9, false);
    // Position and speed both need resetting: after 2 s the ball is far below and moving at nearly
    // 20 m/s. This time it enters the zone and comes to rest at y = 0.5, still inside, so one
    // entry and one hit are due.
    ball->transform()->SetPosition({0, 3, 0});
    ball->SetVelocity(vec3(0));
    Seconds(2);
    EXPECT_EQ(zoneEar->enters, 1);
    EXPECT_EQ(ballEar->hits, 1);
}

} // namespace
