// A bare physics scene for tests: a fresh scene and world, one fixed step of 0.02 s per frame, and
// builders for the few objects the tests need.
#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace physicstest {

using namespace engine;

class PhysicsFixture : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(0.02));
        Physics::SetGravity({0, -9.81f, 0});
        InstallPhysics();
    }
    void TearDown() override {
        Scene::ResetAll();
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                Physics::IgnoreLayerCollision(a, b, false);
    }

    static void Steps(int n) { FrameLoop::RunFrames(n); }
    static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s / 0.02f + 0.5f)); }

    // A static box of `size` centred at `pos`.
    static GameObject* StaticBox(vec3 pos, vec3 size, const char* name = "Ground") {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    // A 1 m box body of `mass` centred at `pos`.
    static Rigidbody* BoxBody(vec3 pos, float mass = 1, vec3 size = vec3(1), const char* name = "Box") {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        g->AddComponent<BoxCollider>()->size = size;
        Rigidbody* rb = g->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
    static Rigidbody* SphereBody(vec3 pos, float radius = 0.5f, float mass = 1) {
        GameObject* g = GameObject::Create("Ball");
        g->transform()->SetPosition(pos);
        g->AddComponent<SphereCollider>()->radius = radius;
        Rigidbody* rb = g->AddComponent<Rigidbody>();
        rb->mass = mass;
        return rb;
    }
};

} // namespace physicstest
