// Rides with the player (a child of the player's vehicle): keeps up to `maxVehicles` traffic vehicles on
// the lanes in a ring around it, spawned out of the camera's view and off the player, drives them along
// the lanes with a random choice at each junction, keeps each behind the vehicle ahead and short of the
// player, and parks them in a pool when they leave the ring. Runs in the physics step, so it stops with
// game time; draws on a random stream of its own, so the game's sequence does not depend on the traffic.
// While the manager's parent of the vehicles is hidden nothing moves or spawns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <memory>
#include <random>
#include <vector>

namespace engine {
class Prefab;
class Rigidbody;
template <class T> class TypeInfo;
} // namespace engine

namespace kits {

class TrafficCar;
class TrafficManager;

class TrafficSpawner : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Prefab>> vehicleTemplates;
    int maxVehicles = 14;
    float spawnMinDistance = 70;  // never nearer the player than this
    float spawnMaxDistance = 240; // nor farther
    float parkDistance = 300;     // beyond it a vehicle goes back to the pool
    float spawnGap = 15;          // between a new vehicle and any other
    float followGap = 7;          // bumper to bumper behind the vehicle ahead
    float playerGap = 9;          // stopping short of the player
    float spawnInterval = 0.2f;   // seconds between two spawns
    int seed = 1;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    int ActiveCount() const;
    std::vector<TrafficCar*> ActiveCars() const;

    static inline engine::Ref<TrafficSpawner> Instance;
    static void Describe(engine::TypeInfo<TrafficSpawner>& t);

private:
    struct Slot {
        engine::Ref<TrafficCar> car;
        engine::Ref<engine::Rigidbody> body;
    };
    std::vector<Slot> pool_;
    std::vector<engine::vec3> positions_; // of the pool's vehicles, this step
    engine::vec3 player_{0};
    std::mt19937 rng_;
    float sinceSpawn_ = 0;
    int nextTemplate_ = 0;

    engine::vec3 PlayerPosition() const;
    void Park(Slot& s);
    void TrySpawn(TrafficManager& m);
    bool InView(engine::vec3 p) const;
    void Drive(TrafficManager& m, Slot& s, float dt);
    float GapAhead(const TrafficManager& m, const Slot& s, engine::vec3 pos, engine::vec3 dir) const;
    Slot* FreeSlot(TrafficManager& m);
    float Uniform(float a, float b);
};

} // namespace kits
