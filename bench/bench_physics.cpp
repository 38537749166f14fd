// One fixed step of a riding scene's physics: a two-wheel rig driving over a ground with 400 static
// props, 40 loose crates and a trigger, through the engine; beside it the same bodies in a plain Bullet
// world with the rig's two ray casts, so the engine's own cost shows as a ratio.
#include "bench/BenchRatio.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// Times one 0.02 s step of the same layout twice, once through the engine and once in bare Bullet,
// and prints the quotient. PropAt and CrateAt feed both worlds, so moving a body there keeps them
// alike. Sizes, masses and the rig are written out separately in each and must be changed in
// pairs: the engine takes full box sizes where Bullet takes half extents.
constexpr int kProps = 400, kCrates = 40;

// A 20 by 20 grid with 10 m spacing, where the integer division picks the row: prop 21 stands at x
// -90, z -85.
vec3 PropAt(int i) {
    return {-100.0f + 10.0f * (i % 20), 0.5f, -100.0f + 10.0f * (i / 20) + 5};
}
// Ten columns of four crates. The spare 0.01 m per layer keeps unit boxes from starting in
// overlap: crate 13 sits at x -15.5, y 1.51.
vec3 CrateAt(int i) {
    return {-20.0f + 1.5f * (i % 10), 0.5f + 1.01f * (i / 10), 30};
}

void BuildScene() {
    Scene::ResetAll();
    FrameLoop::ClearHooks();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(0.02));
    // Comes after ClearHooks, which would otherwise drop any hook installed here.
    InstallPhysics();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    for (int i = 0; i < kProps; ++i) {
        GameObject* p = GameObject::Create("Prop");
        p->transform()->SetPosition(PropAt(i));
        p->AddComponent<BoxCollider>()->size = {1, 1, 1};
    }
    for (int i = 0; i < kCrates; ++i) {
        GameObject* c = GameObject::Create("Crate");
        c->transform()->SetPosition(CrateAt(i));
        c->AddComponent<BoxCollider>();
        c->AddComponent<Rigidbody>()->mass = 20;
    }
    GameObject* zone = GameObject::Create("Checkpoint");
    zone->transform()->SetPosition({0, 1, 50});
    auto* t = zone->AddComponent<BoxCollider>();
    t->size = {20, 2, 2};
    // The plain world has no such zone, so its cost counts on the engine's side of the ratio.
    t->isTrigger = true;
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({0, 0.6f, 0});
    rig->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 1.6f};
    auto* body = rig->AddComponent<Rigidbody>();
    body->mass = 200;
    body->constraints = RigidbodyConstraints::FreezeRotationZ;
    for (int i = 0; i < 2; ++i) {
        GameObject* w = Scene::Current().Create(i ? "Rear" : "Front", rig->transform());
        // The wheel centre starts 0.4 m above the ground. Radius plus suspension travel reach 0.5
        // m, the length of the rays in the plain version.
        w->transform()->localPosition = {0, -0.2f, i ? -0.7f : 0.7f};
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = 0.3f;
        wc->suspensionDistance = 0.2f;
        wc->suspensionSpring = {30000, 3000, 0.5f};
        if (i) wc->motorTorque = 100;
    }
    FrameLoop::RunFrames(50); // settle, and let the crates fall asleep
}

void BM_EngineStep(benchmark::State& state) {
    BuildScene();
    for (auto _ : state)
        FrameLoop::RunFrame();
    // Simulated seconds per measured second: a step that takes 0.1 ms gives 200.
    state.counters["x_realtime"] = benchmark::Counter(0.02 * state.iterations(), benchmark::Counter::kIsRate);
    Scene::ResetAll();
}
BENCHMARK(BM_EngineStep);

// The same bodies straight in Bullet: static boxes, sleeping-capable crates, one rig body pushed
// along with two ray casts a step.
void BM_PlainBulletStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Takes ownership of the shape and returns a pointer that the bodies list owns. Mass 0 makes a
    // body static in Bullet, so its inertia stays zero.
    auto add = [&](btCollisionShape* shape, btVector3 at, float mass) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        return bodies.back().get();
    };
    add(new btBoxShape(btVector3(200, 0.5f, 200)), btVector3(0, -0.5f, 0), 0);
    for (int i = 0; i < kProps; ++i) {
        vec3 p = PropAt(i);
        add(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)), btVector3(p.x, p.y, p.z), 0);
    }
    for (int i = 0; i < kCrates; ++i) {
        vec3 p = CrateAt(i);
        add(new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)), btVector3(p.x, p.y, p.z), 20);
    }
    btRigidBody* rig = add(new btBoxShape(btVector3(0.2f, 0.2f, 0.8f)), btVector3(0, 0.6f, 0), 200);
    rig->setAngularFactor(btVector3(1, 1, 0));
    // A sleeping body would ignore the forces below, since applyForce does not wake it.
    rig->setActivationState(DISABLE_DEACTIVATION);
    auto step = [&] {
        btTransform t = rig->getWorldTransform();
        for (float z : {0.7f, -0.7f}) {
            btVector3 from = t * btVector3(0, -0.2f, z), to = from - btVector3(0, 0.5f, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            world.rayTest(from, to, ray);
            // Two hits give 1962 N upwards, the weight of 200 kg at 9.81, plus 300 N along z.
            // Bullet clears forces after a step, so they are applied anew each time.
            if (ray.hasHit()) rig->applyForce(btVector3(0, 981, 150), from - t.getOrigin());
        }
        // With zero substeps allowed, Bullet advances by exactly the time passed in, one step per
        // call.
        world.stepSimulation(0.02f, 0, 0.02f);
    };
    for (int i = 0; i < 50; ++i)
        step();
    for (auto _ : state)
        step();
    state.counters["x_realtime"] = benchmark::Counter(0.02 * state.iterations(), benchmark::Counter::kIsRate);
    // The bodies are declared after the world and so destroyed before it. Without this removal the
    // world's destructor would reach freed bodies.
    for (auto& b : bodies)
        world.removeRigidBody(b.get());
}
BENCHMARK(BM_PlainBulletStep);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must equal the registered benchmarks. If a filter leaves one out, no ratio is
    // printed.
    reporter.PrintRatio("engine physics step / plain Bullet step with the same bodies", "BM_EngineStep",
                        "BM_PlainBulletStep", "the engine's sync, wheels and events on top of Bullet");
    benchmark::Shutdown();
    return 0;
}
