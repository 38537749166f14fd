// The ride with the motorcycle held in place, so a test flies and drifts it by hand: the airborne flags
// are the test's (the contact component's own step is off), the body follows the test's moves, and the
// controller reports a drift only when told.
#pragma once

#include "RideFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/CarCollision.h"

class ScoringFixture : public RideFixture {
protected:
    MC* HeldRide() {
        MC* m = Ride();
        HoldSpeed(0);
        cc()->SetEnabled(false);
        if (auto* rb = body()) rb->isKinematic = true;
        cc()->grounded = cc()->firstTimeGrounded = true;
        cc()->touched = false;
        Frames(1);
        return m;
    }
    static game::CarCollision* cc() { return game::TheManager::carCollision.get(); }
    static engine::GameObject* bikeObject() { return game::TheManager::carObject.get(); }
    static engine::Rigidbody* body() { return bikeObject()->GetComponent<engine::Rigidbody>(); }
    static engine::vec3 at() { return bikeObject()->transform()->position(); }

    // One frame in the air, `metres` from the take-off point.
    void Fly(float metres) {
        cc()->grounded = false;
        cc()->jumpedPoint = at() + engine::vec3(0, 0, metres);
        Frames(1);
    }
    void Land() {
        cc()->grounded = true;
        Frames(1);
    }
    // Drifts `frames` frames, `step` metres a frame.
    void Drift(int frames, float step = 0.5f) {
        bike()->isDrifting = true;
        for (int i = 0; i < frames; ++i) {
            bikeObject()->transform()->SetPosition(at() + engine::vec3(step, 0, 0));
            Frames(1);
        }
    }
    void Coast(double seconds) {
        bike()->isDrifting = false;
        Seconds(seconds);
    }
    static int32_t cash() { return game::keys::Cash.Get(); }
};
