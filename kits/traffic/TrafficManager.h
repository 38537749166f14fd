// The scene's road traffic: the lane network (nodes and the directed links between them) and the one
// parent object every traffic vehicle lives under, which the game shows and hides. Until a game attaches
// a spawner to its player itself, the manager can attach one to the object carrying a tag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
template <class T> class TypeInfo;
} // namespace engine

namespace kits {

class TrafficManager : public engine::Behaviour {
public:
    std::vector<engine::vec3> nodes;            // lane points, in world space
    std::vector<int> links;                     // pairs: from node, to node (one way)
    float speedLimit = 13;                      // metres per second on every lane
    engine::Ref<engine::GameObject> carsParent; // every traffic vehicle; "Cars" below this object by default
    std::shared_ptr<engine::Prefab> spawnerTemplate; // attached to the object tagged `attachToTag`, if set
    std::string attachToTag;
    // The vehicles' layer, and the layers it meets nothing on (the player's trigger volumes): a car
    // passing a pickup or inside a detail area then costs no contact test a step.
    int vehicleLayer = -1;
    std::vector<int> ignoredLayers;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The links leaving a node (indices into the link pairs).
    const std::vector<int>& Outgoing(int node) const;
    engine::vec3 LinkStart(int link) const { return nodes[static_cast<size_t>(links[2 * link])]; }
    engine::vec3 LinkEnd(int link) const { return nodes[static_cast<size_t>(links[2 * link + 1])]; }
    int LinkCount() const { return static_cast<int>(links.size() / 2); }
    // Distance from a point to the nearest lane, on the ground plane.
    float DistanceToLane(engine::vec3 p) const;
    bool CarsShown() const;

    static inline engine::Ref<TrafficManager> Instance;
    static void Describe(engine::TypeInfo<TrafficManager>& t);

private:
    std::vector<std::vector<int>> outgoing_;
    bool attached_ = false;
};

} // namespace kits
