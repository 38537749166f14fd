// TrafficManager: the lane network's adjacency, the vehicles' parent and the stand-in spawner attachment.
#include "kits/traffic/TrafficManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "kits/traffic/TrafficSpawner.h"

#include <algorithm>
#include <limits>

namespace kits {

using namespace engine;

// Turns the flat list of links into a table of the links leaving each node, built once on waking,
// which the spawner reads to pick the next lane. Update waits for the tagged player and attaches
// one spawner to it. OnDestroy gives back the shared instance and the layer settings made in
// Awake.
void TrafficManager::Awake() {
    if (!Instance) Instance = this;
    if (vehicleLayer >= 0)
        for (int l : ignoredLayers)
            Physics::IgnoreLayerCollision(vehicleLayer, l);
    if (!carsParent)
        if (Transform* cars = transform()->Find("Cars")) carsParent = cars->gameObject();
    // Built only here, so later changes to nodes or links do not reach this table.
    outgoing_.assign(nodes.size(), {});
    for (int l = 0; l < LinkCount(); ++l) {
        int from = links[static_cast<size_t>(2 * l)], to = links[static_cast<size_t>(2 * l + 1)];
        bool valid = from >= 0 && to >= 0 && from < static_cast<int>(nodes.size()) &&
                     to < static_cast<int>(nodes.size()) && from != to;
        if (!valid) {
            Log::Warning("traffic: link {} ({} to {}) names no node of {}", l, from, to, nodes.size());
            continue;
        }
        // The index counts pairs in links, so a skipped link does not renumber the others.
        outgoing_[static_cast<size_t>(from)].push_back(l);
    }
}

void TrafficManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    if (vehicleLayer >= 0)
        for (int l : ignoredLayers)
            Physics::IgnoreLayerCollision(vehicleLayer, l, false);
}

void TrafficManager::Update() {
    // A game that attaches its own spawner leaves the tag empty.
    if (attached_ || attachToTag.empty() || !spawnerTemplate || TrafficSpawner::Instance) return;
    GameObject* player = GameObject::FindWithTag(attachToTag);
    if (!player) return;
    // Set before instantiating, so a failed attempt is not repeated every frame.
    attached_ = true;
    if (GameObject* s = Instantiate(*spawnerTemplate, player->transform())) {
        // The spawner takes its own position for the player's, so it has to sit exactly on it.
        s->transform()->localPosition = vec3(0);
        s->transform()->localRotation = quat(1, 0, 0, 0);
    }
}

const std::vector<int>& TrafficManager::Outgoing(int node) const {
    static const std::vector<int> none;
    if (node < 0 || node >= static_cast<int>(outgoing_.size())) return none;
    return outgoing_[static_cast<size_t>(node)];
}

float TrafficManager::DistanceToLane(vec3 p) const {
    float best = std::numeric_limits<float>::max();
    for (int l = 0; l < LinkCount(); ++l) {
        vec3 a = LinkStart(l), b = LinkEnd(l);
        vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
        float len2 = glm::dot(ab, ab);
        // Clamping keeps the nearest point on the lane: from (0,0) to (10,0), a point at (14,3)
        // gives 1.4, cut to 1, and a distance of 5.
        float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(ap - ab * t));
    }
    return best;
}

bool TrafficManager::CarsShown() const {
    GameObject* cars = carsParent.get();
    return cars && cars->activeInHierarchy();
}

} // namespace kits
