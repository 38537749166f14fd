// Starts a riding arena without the riding session: assembles the current vehicle at the start point
// and gives its controller the arena's ground materials (the dirt road and the terrain).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>

namespace engine {
class PhysicMaterial;
template <class T> class TypeInfo;
} // namespace engine

namespace game {

class ArenaManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> carPosition;
    std::shared_ptr<engine::PhysicMaterial> dirtRoadMaterial; // counts as sand
    std::shared_ptr<engine::PhysicMaterial> terrainMaterial;  // counts as off road
    // Ridden when the stored current vehicle names no template (a store the garage never set up).
    std::string fallbackCarID = "010";

    void Awake() override;

    static void Describe(engine::TypeInfo<ArenaManager>& t);
};

} // namespace game
