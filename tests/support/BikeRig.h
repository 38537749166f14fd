// A small two-wheel motorcycle rig for vehicle tests: a box body on a front and a rear wheel collider,
// tuned like the real bikes, driven by a controller of the test's choosing; and a fresh physics scene.
#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace testsupport {

// An empty scene with physics in the frame loop, one fixed step of 0.02 s per frame.
inline void ResetPhysicsScene() {
    engine::Scene::ResetAll();
    engine::FrameLoop::ClearHooks();
    engine::FrameLoop::SetClock(std::make_unique<engine::FixedStepClock>(0.02));
    engine::Physics::SetGravity({0, -9.81f, 0});
    engine::InstallPhysics();
}

// A static box of `size` centred at `pos`, with an optional ground material.
inline engine::GameObject* GroundBox(engine::vec3 pos, engine::vec3 size,
                                     std::shared_ptr<engine::PhysicMaterial> material = nullptr) {
    engine::GameObject* g = engine::GameObject::Create("Ground");
    g->transform()->SetPosition(pos);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->sharedMaterial = std::move(material);
    return g;
}

// The rig: 220 kg, wheels of 0.32 m 1.5 m apart; the controller gets its wheels and the given drag.
template <class Controller> Controller* BuildBikeRig(engine::vec3 at, float drag) {
    using namespace engine;
    GameObject* g = GameObject::Create("Bike");
    g->transform()->SetPosition(at);
    g->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 1.6f};
    Rigidbody* rb = g->AddComponent<Rigidbody>();
    rb->mass = 220;
    rb->drag = drag;
    rb->angularDrag = 2;
    rb->sleepThreshold = 0;
    auto* c = g->AddComponent<Controller>();
    for (int i = 0; i < 2; ++i) {
        GameObject* w = Scene::Current().Create(i == 0 ? "Front" : "Rear", g->transform());
        w->transform()->localPosition = {0, -0.2f, i == 0 ? 0.75f : -0.75f};
        WheelCollider* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.32f;
        wc->mass = 15;
        wc->suspensionDistance = 0.2f;
        wc->suspensionSpring = {30000, 3000, 0.5f};
        (i == 0 ? c->frontWheelCollider : c->rearWheelCollider) = wc;
    }
    return c;
}

inline void RunSeconds(float s) {
    engine::FrameLoop::RunFrames(static_cast<int>(s / 0.02f + 0.5f));
}

} // namespace testsupport
