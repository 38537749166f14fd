// TrafficSpawner: the pool, the ring around the player, the spawn test (on a lane, out of view, clear
// of the player and of the others) and the lane driving with its gaps.
#include "kits/traffic/TrafficSpawner.h"

#include "engine/content/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kits {

using namespace engine;

namespace {

// Keeps a pool of vehicles moving along the manager's lanes near the player, measuring distances
// on the ground plane. Each physics step records the positions of the active vehicles, then parks
// the ones too far away and drives the rest, and at intervals tries to add one. A vehicle's place
// is its link and the metres along it; the body's pose is derived from these. Pool slots and
// recorded positions share an index, so the pool must not grow between the recording and the end
// of the driving loop.
float FlatDistance(vec3 a, vec3 b) {
    return glm::length(vec2(a.x - b.x, a.z - b.z));
}

// The floor keeps divisions by the length finite and lets the loop in Drive advance on a link
// whose ends coincide.
float LinkLength(const TrafficManager& m, int link) {
    return std::max(0.01f, FlatDistance(m.LinkStart(link), m.LinkEnd(link)));
}

vec3 FlatDirection(vec3 a, vec3 b) {
    vec3 d(b.x - a.x, 0, b.z - a.z);
    float l = glm::length(d);
    // Ends that nearly coincide have no usable direction, so a fixed one avoids dividing by zero.
    return l > 1e-4f ? d / l : math::Forward;
}

} // namespace

void TrafficSpawner::Start() {
    if (!Instance) Instance = this;
    // Its own stream, from its seed and the run's, so a scripted ride with traffic repeats exactly.
    rng_.seed(static_cast<uint32_t>(seed) * 2654435761u ^ Random::CurrentSeed());
}

void TrafficSpawner::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    // The vehicles live under the manager's parent, not under the player: they go with the spawner.
    for (Slot& s : pool_)
        if (TrafficCar* c = s.car.get()) Scene::Current().Destroy(c->gameObject());
    pool_.clear();
}

float TrafficSpawner::Uniform(float a, float b) {
    return a + (b - a) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

vec3 TrafficSpawner::PlayerPosition() const {
    return transform()->position();
}

int TrafficSpawner::ActiveCount() const {
    int n = 0;
    for (const Slot& s : pool_)
        if (s.car && !s.car->parked) ++n;
    return n;
}

std::vector<TrafficCar*> TrafficSpawner::ActiveCars() const {
    std::vector<TrafficCar*> out;
    for (const Slot& s : pool_)
        if (s.car && !s.car->parked) out.push_back(s.car.get());
    return out;
}

// The slot stays in the pool for FreeSlot to hand out again; the caller must have checked that the
// car still exists.
void TrafficSpawner::Park(Slot& s) {
    s.car->parked = true;
    s.car->speed = 0;
    s.car->gameObject()->SetActive(false);
}

bool TrafficSpawner::InView(vec3 p) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Frustum f = Frustum::FromMatrix(cam->viewProjectionMatrix());
    // A bus-sized box about the point.
    return f.Intersects(Bounds{p - vec3(7, 0, 7), p + vec3(7, 4, 7)});
}

// Reuses a parked vehicle before making a new one. The returned pointer holds only until the pool
// next grows.
TrafficSpawner::Slot* TrafficSpawner::FreeSlot(TrafficManager& m) {
    for (Slot& s : pool_)
        if (s.car && s.car->parked) return &s;
    if (vehicleTemplates.empty() || !m.carsParent) return nullptr;
    // The counter moves on even if the template turns out to be null, so the next call tries the
    // following one. Three templates are used in the order 0, 1, 2, 0.
    const auto& prefab = vehicleTemplates[static_cast<size_t>(nextTemplate_++) % vehicleTemplates.size()];
    if (!prefab) return nullptr;
    GameObject* g = Instantiate(*prefab, m.carsParent->transform());
    if (!g) return nullptr;
    auto* car = g->GetComponent<TrafficCar>();
    if (!car) car = g->AddComponent<TrafficCar>();
    auto* body = g->GetComponent<Rigidbody>();
    if (!body) body = g->AddComponent<Rigidbody>();
    // Drive sets the pose itself, so gravity and forces must not move the body as well.
    body->isKinematic = true;
    body->useGravity = false;
    pool_.push_back({car, body});
    // Starts out parked and inactive, so it is not shown before TrySpawn has placed it.
    Park(pool_.back());
    return &pool_.back();
}

// Adds at most one vehicle a call. If all twelve random places fail, nothing happens until the
// next interval.
void TrafficSpawner::TrySpawn(TrafficManager& m) {
    if (m.LinkCount() == 0 || ActiveCount() >= maxVehicles) return;
    vec3 player = PlayerPosition();
    std::vector<TrafficCar*> others = ActiveCars();
    for (int attempt = 0; attempt < 12; ++attempt) {
        int link = std::uniform_int_distribution<int>(0, m.LinkCount() - 1)(rng_);
        float length = LinkLength(m, link);
        float along = Uniform(0, length);
        vec3 a = m.LinkStart(link), b = m.LinkEnd(link);
        vec3 p = a + (b - a) * (along / length);
        float d = FlatDistance(p, player);
        if (d < spawnMinDistance || d > spawnMaxDistance || InView(p)) continue;
        bool clear = std::none_of(others.begin(), others.end(), [&](TrafficCar* o) {
            return FlatDistance(o->transform()->position(), p) < spawnGap;
        });
        if (!clear) continue;
        Slot* s = FreeSlot(m);
        if (!s) return;
        TrafficCar* car = s->car.get();
        car->link = link;
        car->along = along;
        // Starts already rolling at 80% of its cruising speed: 13 m/s with a factor of 1 gives
        // 10.4.
        car->speed = m.speedLimit * car->cruiseFactor * 0.8f;
        car->parked = false;
        car->transform()->SetPosition(p);
        car->transform()->SetRotation(LookRotation(FlatDirection(a, b)));
        car->gameObject()->SetActive(true);
        return;
    }
}

// Splits the offset to each candidate into a part along dir, which must be a flat unit vector, and
// a part across it. Distances run between centres, so half of each length comes off: two 4.5 m
// cars 20 m apart leave 15.5. With nothing ahead the result is the largest float.
float TrafficSpawner::GapAhead(const TrafficManager&, const Slot& s, vec3 pos, vec3 dir) const {
    // The nearest thing ahead in its lane: another vehicle, or the player.
    float best = std::numeric_limits<float>::max();
    auto consider = [&](vec3 q, float halfLength) {
        vec3 to(q.x - pos.x, 0, q.z - pos.z);
        float ahead = glm::dot(to, dir);
        if (ahead <= 0 || ahead > 40) return;
        float side = glm::length(to - dir * ahead);
        if (side > 2.6f) return;
        best = std::min(best, ahead - halfLength);
    };
    for (size_t i = 0; i < pool_.size(); ++i) {
        const Slot& o = pool_[i];
        if (&o == &s || !o.car || o.car->parked) continue;
        consider(positions_[i], o.car->length * 0.5f + s.car->length * 0.5f);
    }
    vec3 player = player_;
    vec3 to(player.x - pos.x, 0, player.z - pos.z);
    float ahead = glm::dot(to, dir);
    // Drive later takes followGap off whatever is returned, so only the difference is taken here:
    // with 9 and 7, 2 now and 7 there make the full playerGap.
    if (ahead > 0 && ahead < 40 && glm::length(to - dir * ahead) < 3.0f)
        best = std::min(best, ahead - s.car->length * 0.5f - (playerGap - followGap));
    return best;
}

void TrafficSpawner::Drive(TrafficManager& m, Slot& s, float dt) {
    TrafficCar& car = *s.car;
    vec3 a = m.LinkStart(car.link), b = m.LinkEnd(car.link);
    vec3 dir = FlatDirection(a, b);
    // The slot's offset in the pool is its index, so s must be an element of pool_ and not a copy.
    vec3 pos = positions_[static_cast<size_t>(&s - pool_.data())];
    float cruise = m.speedLimit * car.cruiseFactor;
    // Slow for the turn at the end of the link, stop short of whatever is ahead.
    float gap = GapAhead(m, s, pos, dir) - followGap;
    // Target speed falls with the room left: 15.5 m less a followGap of 7 is 8.5, giving 6.8 m/s.
    // No room gives 0, and an open road gives cruise.
    float target = std::clamp(gap * 0.8f, 0.0f, cruise);
    if (car.speed < target)
        car.speed = std::min(target, car.speed + car.acceleration * dt);
    else
        car.speed = std::max(target, car.speed - car.braking * dt);
    car.along += car.speed * dt;
    float length = LinkLength(m, car.link);
    // A loop, since one step can cross several short links. The excess carries over: 10.4 m along
    // a 10 m link becomes 0.4 m on the next. At a dead end the vehicle waits at the last point
    // until it is parked for distance.
    while (car.along >= length) {
        const std::vector<int>& next = m.Outgoing(m.links[static_cast<size_t>(2 * car.link + 1)]);
        if (next.empty()) {
            car.along = length;
            car.speed = 0;
            break;
        }
        car.along -= length;
        car.link = next[std::uniform_int_distribution<size_t>(0, next.size() - 1)(rng_)];
        length = LinkLength(m, car.link);
    }
    a = m.LinkStart(car.link);
    b = m.LinkEnd(car.link);
    vec3 p = a + (b - a) * (car.along / length);
    quat heading = LookRotation(FlatDirection(a, b));
    // Turn towards the new lane over a few steps rather than snapping at the junction.
    quat turned = RotateTowards(car.transform()->rotation(), heading, std::max(60.0f, car.speed * 12) * dt);
    s.body->MovePosition(p);
    s.body->MoveRotation(turned);
}

void TrafficSpawner::FixedUpdate() {
    TrafficManager* m = TrafficManager::Instance.get();
    if (!m || !m->CarsShown()) return; // hidden: nothing moves, nothing spawns
    vec3 player = player_ = PlayerPosition();
    float dt = Time::fixedDeltaTime;
    // Where every vehicle is at the start of the step, read once: each looks at all the others.
    positions_.resize(pool_.size());
    // Entries of parked vehicles are left stale; GapAhead skips them.
    for (size_t i = 0; i < pool_.size(); ++i)
        if (pool_[i].car && !pool_[i].car->parked) positions_[i] = pool_[i].car->transform()->position();
    for (size_t i = 0; i < pool_.size(); ++i) {
        Slot& s = pool_[i];
        if (!s.car || s.car->parked) continue;
        // With parkDistance above spawnMaxDistance, a vehicle just spawned at the edge is not
        // parked again at once.
        if (FlatDistance(positions_[i], player) > parkDistance) {
            Park(s);
            continue;
        }
        Drive(*m, s, dt);
    }
    sinceSpawn_ += dt;
    if (sinceSpawn_ >= spawnInterval) {
        sinceSpawn_ = 0;
        // Runs after the loop because FreeSlot may grow the pool, which would invalidate the slot
        // reference held there.
        TrySpawn(*m);
    }
}

} // namespace kits
