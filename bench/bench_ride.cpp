// A headless ride of 60 simulated seconds on the test track with scripted inputs, as a multiple of
// real time, beside the cost of stepping a plain Bullet world with the same boxes at the same rate (and
// the two wheel ray casts a step), printed as a ratio. The design budget: at least 200 times real time.
#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "bench/BenchGame.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/vehicle/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

// One frame is taken to advance the simulation by kStep, so 60 / 0.02 gives the 3000 frames and
// 3000 plain Bullet steps that are compared.
constexpr double kSimSeconds = 60, kStep = 0.02;

// One box ready for Bullet: full edge lengths in world units, and a mass of 0 for a box that never
// moves.
struct Shape {
    vec3 position, size;
    quat rotation;
    float mass;
};

// Every box of the loaded scene, as the plain world will have it.
std::vector<Shape> BoxesOfScene() {
    // Triggers are skipped because they push nothing. Each remaining collider becomes an entry of
    // its own, so an object with two boxes gives two shapes, and a box without a Rigidbody gets
    // mass 0, which Bullet treats as static.
    std::vector<Shape> out;
    Scene::Current().ForEachObject(
        [&](GameObject& g) {
            for (auto* box : g.GetComponents<BoxCollider>()) {
                if (box->isTrigger) continue;
                Rigidbody* rb = box->attachedRigidbody();
                out.push_back({g.transform()->position(), box->size * g.transform()->lossyScale(),
                               g.transform()->rotation(), rb ? rb->mass : 0.0f});
            }
        },
        false);
    return out;
}

// Builds the world before the clock starts and reads the clock before taking it down, so the
// returned seconds cover only the ray casts and the steps.
double PlainBulletSeconds(const std::vector<Shape>& shapes, int steps) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity({0, -9.81f, 0});
    // The world and the bodies keep raw pointers to what these vectors own, so everything in them
    // has to stay alive until the last step is done.
    std::vector<std::unique_ptr<btCollisionShape>> owned;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    btRigidBody* mover = nullptr;
    for (const Shape& s : shapes) {
        // btBoxShape takes half extents, so a box 2 units wide is passed as 1.
        owned.push_back(std::make_unique<btBoxShape>(btVector3(s.size.x / 2, s.size.y / 2, s.size.z / 2)));
        btVector3 inertia(0, 0, 0);
        if (s.mass > 0) owned.back()->calculateLocalInertia(s.mass, inertia);
        btTransform t(btQuaternion(s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w),
                      btVector3(s.position.x, s.position.y, s.position.z));
        states.push_back(std::make_unique<btDefaultMotionState>(t));
        btRigidBody::btRigidBodyConstructionInfo info(s.mass, states.back().get(), owned.back().get(),
                                                      inertia);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
        // The first box with mass stands in for the motorcycle; if the scene has none, the rays
        // are left out.
        if (s.mass > 0 && !mover) mover = bodies.back().get();
    }
    auto start = WallClock::now();
    for (int i = 0; i < steps; ++i) {
        if (mover) {
            // The two wheel rays of a ridden motorcycle.
            btVector3 p = mover->getWorldTransform().getOrigin();
            // Both rays start level with the body's centre, 0.75 ahead and behind along the
            // world's z axis whatever way the body faces, and reach 1.2 down.
            for (float z : {0.75f, -0.75f}) {
                btCollisionWorld::ClosestRayResultCallback ray(p + btVector3(0, 0, z),
                                                               p + btVector3(0, -1.2f, z));
                world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            }
        }
        // Zero substeps makes Bullet advance by exactly kStep in one step, instead of dividing the
        // time into its default 1/60 s steps, so the step count matches the ride's.
        world.stepSimulation(static_cast<btScalar>(kStep), 0);
    }
    double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
    // The bodies are destroyed before the world, which was declared earlier, so they must leave it
    // first or its destructor would reach freed objects.
    for (auto& b : bodies)
        world.removeRigidBody(b.get());
    return seconds;
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Warning);
    if (!bench::StartGame("bench_ride")) return 1;
    bench::UseFixedSteps(kStep);
    SceneManager::LoadScene("TestTrack");
    // These frames run before the scene's name is checked and stay outside the measured time.
    FrameLoop::RunFrames(2);
    if (SceneManager::activeSceneName() != "TestTrack") {
        std::printf("ride: no TestTrack scene (%s)\n", SceneManager::lastError().c_str());
        return 1;
    }
    // Without a bike the loop still runs and is timed, but no inputs are given and the top speed
    // stays 0.
    auto* bike = Scene::Current().FindObjectOfType<game::VehicleController>();
    int frames = static_cast<int>(kSimSeconds / kStep);
    auto start = WallClock::now();
    float topSpeed = 0;
    for (int i = 0; i < frames; ++i) {
        if (bike) {
            // Full gas with a slow weave and a brake now and then.
            double t = i * kStep;
            // A 15 s cycle, four times in the ride: gas for 12 s, then brake for 3 s. At t = 20
            // the remainder is 5, so gas; at t = 28 it is 13, so brake. The steering swings
            // between -0.4 and 0.4 about every 9 s.
            bike->gasInput = std::fmod(t, 15) < 12 ? 1.0f : 0.0f;
            bike->brakeInput = std::fmod(t, 15) >= 12 ? 1.0f : 0.0f;
            bike->steerInput = static_cast<float>(0.4 * std::sin(t * 0.7));
            topSpeed = std::max(topSpeed, bike->speed);
        }
        FrameLoop::RunFrame();
    }
    double rideSeconds = std::chrono::duration<double>(WallClock::now() - start).count();
    // Collected after the clock is read, so the plain world starts from where the ride left the
    // boxes.
    std::vector<Shape> shapes = BoxesOfScene();
    double plainSeconds = PlainBulletSeconds(shapes, frames);
    // The budget of 200 times real time means the 60 s ride may take at most 0.3 s.
    std::printf(
        "ride: %.0f simulated s in %.3f s = %.0f x real time (budget: at least 200); top speed %.0f km/h\n",
        kSimSeconds, rideSeconds, kSimSeconds / rideSeconds, topSpeed);
    std::printf("plain Bullet, %zu boxes, same steps: %.3f s = %.0f x real time\n", shapes.size(),
                plainSeconds, kSimSeconds / plainSeconds);
    std::printf("ride / plain Bullet time: %.2f\n", rideSeconds / plainSeconds);
    Prefs::Close();
    return 0;
}
