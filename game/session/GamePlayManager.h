// The riding scene's world controller: it prepares the world and the vehicle when the scene opens (the
// motorcycle assembled at the start point, challenge starters, pickups, graphics level, traffic), runs
// the day and night of the buildings each frame, and hands over to MenuController at the end of each of
// its two set-up steps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class LensFlare;
class Light;
class Material;
class PhysicMaterial;
class Texture;
template <class T> class TypeInfo;
} // namespace engine

namespace kits {
class SkyController;
class TrafficManager;
} // namespace kits

namespace game {

class MenuController;

class GamePlayManager : public engine::Behaviour {
public:
    using GO = engine::Ref<engine::GameObject>;

    engine::Ref<engine::Transform> carStartPositionMain;
    GO eventsParent;
    std::vector<GO> freeMoneySpawnpositions; // four groups of spawn points
    std::vector<GO> detailAreas;             // each one's first child holds the detail meshes
    GO cityParent, portParent, airportParent, offroadParent;
    GO cityAirportConnection, cityOffroadConnection, airportOffroadConnection, portCityConnection;
    GO cityDetailsParent;
    engine::Ref<kits::TrafficManager> trafficManager;
    GO trafficSpawnerObject;
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::LensFlare> directinalLightLensFlare; // the sun's flare, if the sun has one
    // The buildings' shared atlas material: by day the day texture, lit; by night the night texture with
    // its windows glowing. The textures are loaded on first use.
    std::shared_ptr<engine::Material> mainBuildingMaterial;
    std::shared_ptr<engine::Texture> mainBuildingAtlasDay, mainBuildingAtlasNight;
    std::vector<GO> nightObjects; // every object tagged "no"
    bool nightTime = false;
    GO cashParent, diamondParent;
    engine::Ref<MenuController> menuController;
    engine::Ref<kits::SkyController> sky;
    // The ground the vehicle controller tells apart.
    std::shared_ptr<engine::PhysicMaterial> dirtRoadMaterial; // counts as sand
    std::shared_ptr<engine::PhysicMaterial> terrainMaterial;  // counts as off road
    // Ridden when the stored current vehicle names no template (a store no garage has set up yet).
    std::string fallbackCarID = "010";

    void Awake() override;  // the world set-up, ending in MenuController::AwakeCall
    void Start() override;  // the second set-up, ending in MenuController::StartCall
    void Update() override; // day and night, and the time since the last ad
    // The buildings' texture and shader, the sun flare's brightness and the night objects for the hour.
    void ApplyDayOrNight(bool night);

    void SetActiveAllDetailAreas(bool active);
    // The name of the area collider under a point, or "" between the areas.
    static std::string AreaBelow(engine::vec3 point);

    static void Describe(engine::TypeInfo<GamePlayManager>& t);

private:
    // Every reference left empty is taken from the riding scene's objects of the world's names.
    void FindWorldObjects();
    void PlaceChallengeStarters();
    void PlaceFreeMoney();
    void ApplyGraphicsLevel();
    void SetTraffic();
};

} // namespace game
