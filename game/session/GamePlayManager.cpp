// GamePlayManager: the world set-up in its fixed order, the first frame's set-up and the frame loop.
#include "game/session/GamePlayManager.h"

#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/MenuController.h"
#include "game/session/SessionServices.h"
#include "game/state/CarCatalogue.h"
#include "game/state/GameEventType.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/VehicleController.h"
#include "kits/sky/SkyController.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficSpawner.h"
#include "kits/vehicle/VehicleCamera.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// Sets up the ride's world and then keeps its day and night state current. Awake finds the world's
// objects, settles the mode flags, creates the vehicle, places challenges, money and pickups, and
// finally hands over to the MenuController; Start applies the hour and the start area once that is
// done. The order matters, because later steps read what earlier ones leave in the fields and in
// TheManager's shared state. Update only watches for a change between day and night, follows the
// sun's colour and adds up the time without an ad.
constexpr int kAreaLayer = 8; // the areas' ground colliders, which the downward look hits

// Challenge kinds in placing order, with how many numbers each has.
struct StarterKind {
    GameEventType type;
    int count;
};
// Repeats the kinds, order and counts of kChallengeCatalogue, 38 numbers in all. The progress
// summary counts from that table and this one decides what is placed, so a change belongs in both.
constexpr StarterKind kStarters[] = {
    {GameEventType::TimeTrial, 7},    {GameEventType::Parkour, 5}, {GameEventType::SpeedCamera, 10},
    {GameEventType::DriftExtreme, 4}, {GameEventType::JumpX, 7},   {GameEventType::StreetShow, 5},
};

} // namespace

// Starts 200 above the point, so that ground slightly higher than the point is still found, and
// reaches 800 below it: from a height of 10 the ray runs from 210 down to -790. The mask admits
// only layer 8. No hit gives an empty name.
std::string GamePlayManager::AreaBelow(vec3 point) {
    auto hit = Physics::Raycast(point + vec3(0, 200, 0), vec3(0, -1, 0), 1000, 1u << kAreaLayer);
    return hit && hit->collider ? hit->collider->gameObject()->name : std::string();
}

// Fills only what is still empty, so references set beforehand win over the lookup by path. An
// object the scene lacks leaves its field empty, which the later steps test for.
void GamePlayManager::FindWorldObjects() {
    auto find = [](GO& field, const char* path) {
        if (!field) field = GameObject::Find(path);
    };
    if (!carStartPositionMain)
        if (GameObject* g = GameObject::Find("/CarStartPosition")) carStartPositionMain = g->transform();
    find(eventsParent, "/EventsParent");
    find(cityParent, "/City");
    find(portParent, "/Port");
    find(airportParent, "/Airport");
    find(offroadParent, "/Offroad");
    find(cityAirportConnection, "/CityAirportConnection");
    find(cityOffroadConnection, "/CityOffroadConnection");
    find(airportOffroadConnection, "/AirportOffroadConnection");
    find(portCityConnection, "/PortCityConnection");
    find(cityDetailsParent, "/CityDetails");
    // The children are taken in scene order, and PlaceFreeMoney uses the first four, so their
    // order decides which groups take part.
    if (freeMoneySpawnpositions.empty())
        if (GameObject* groups = GameObject::Find("/FreeMoneySpawnPositions"))
            for (int i = 0; i < groups->transform()->childCount(); ++i)
                freeMoneySpawnpositions.emplace_back(groups->transform()->GetChild(i)->gameObject());
    if (detailAreas.empty())
        for (GameObject* g : GameObject::FindGameObjectsWithTag("detailArea"))
            detailAreas.emplace_back(g);
    if (!trafficManager)
        if (GameObject* g = GameObject::Find("/TrafficManager"))
            trafficManager = g->GetComponent<kits::TrafficManager>();
    if (!directionalLight)
        if (GameObject* g = GameObject::Find("/Sun")) directionalLight = g->GetComponent<Light>();
    // Has to follow the search for the sun, as the flare is looked up on the sun's own object.
    if (!directinalLightLensFlare && directionalLight)
        directinalLightLensFlare = directionalLight->gameObject()->GetComponent<LensFlare>();
    if (!mainBuildingMaterial) mainBuildingMaterial = Resources::Load<Material>("Materials/World/Building");
    if (!sky)
        if (GameObject* g = GameObject::Find("/Sky")) sky = g->GetComponent<kits::SkyController>();
}

void GamePlayManager::Awake() {
    FindWorldObjects();
    // noAdTime is the sum of the frame times added in Update, so the ad waits until more than 20
    // has built up.
    if (TheManager::noAdTime > 20 && keys::MainGarageOpenedNew.Get() != 1)
        SessionServices::ShowInterstitial(false);
    nightObjects.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("no"))
        nightObjects.emplace_back(g);
    // The detail areas start hidden: the rider's entering one shows it (the start's own included, as
    // the first step finds the motorcycle inside it) and leaving it hides it again.
    SetActiveAllDetailAreas(false);

    // A ride opened straight from the command line (no garage before it) rides with traffic, as the
    // world's scenes always did; the garage's drive start chooses for itself.
    const bool openedDirectly = TheManager::currentScene.empty();
    // currentScene has to be tested before it is set to "Gameplay" below; afterwards it is never
    // empty and this case could not be told apart.
    if (openedDirectly) {
        TheManager::trafficMode = true;
        if (TheManager::currentMapID.empty()) TheManager::currentMapID = keys::LastMap.Get();
    }
    TheManager::currentScene = "Gameplay";
    TheManager::menu = false;
    TheManager::driftExtremeMode = false;
    TheManager::driftMode = false;
    // The time scale is global, so a value left by a pause or a slow-down would otherwise carry
    // over into this ride.
    Time::timeScale = 1;

    // The stored vehicle counts as known only if its identifier is not empty, its prefab exists
    // and its catalogue entry loads. Otherwise the fallback is written to the same key, so it
    // stays the current vehicle after this ride too. With no fallback set the key is left as it
    // is.
    std::string current = keys::CurrentCarID.Get();
    bool known = !current.empty() && Resources::Exists("CarPrefabs/" + current + "_Car", typeid(Prefab)) &&
                 CarCatalogue::Load(current);
    if (!known && !fallbackCarID.empty()) {
        Log::Info("ride: no vehicle stored as current, riding {}", fallbackCarID);
        keys::CurrentCarID.Set(fallbackCarID);
    }
    // Comes before the graphics and traffic steps, which read the vehicle, its keeper and its
    // camera from TheManager.
    TheManager::CreateCarForGamePlay(carStartPositionMain.get());
    if (VehicleController* c = TheManager::vehicleController.get()) {
        c->dirtRoadMaterial = dirtRoadMaterial;
        c->terrainMaterial = terrainMaterial;
    }
    TheManager::EnableCarSounds(true);
    TheManager::currentEventParent = eventsParent;

    PlaceChallengeStarters();
    PlaceFreeMoney();
    if (auto t = Resources::Load<Prefab>("CashParents/" + std::to_string(Random::Range(0, 4))))
        cashParent = Instantiate(*t, vec3(0), quat(1, 0, 0, 0));
    if (auto t = Resources::Load<Prefab>("DiamondParents/" + std::to_string(Random::Range(0, 4))))
        diamondParent = Instantiate(*t, vec3(0), quat(1, 0, 0, 0));

    ApplyGraphicsLevel();
    if (!menuController) menuController = gameObject()->GetComponent<MenuController>();
    TheManager::menuController = menuController;
    // The back reference is set before AwakeCall further down, so the controller can already reach
    // this object there.
    if (MenuController* m = menuController.get()) m->gpm = this;
    SetTraffic();
    if (MenuController* m = menuController.get()) m->AwakeCall();
}

// Places one starter per challenge number, in the variant of the level the player has reached. A
// stored level of 2 for number 3 looks in folder 2, then the kind's name, then 3. Once the stored
// level passes the last variant there is no such prefab and the challenge is no longer placed.
void GamePlayManager::PlaceChallengeStarters() {
    if (!eventsParent) return;
    for (const StarterKind& k : kStarters) {
        const std::string name(GameEventTypeName(k.type));
        for (int n = 0; n < k.count; ++n) {
            const std::string number = std::to_string(n);
            int level = keys::ChallengeLevel(k.type, number).Get();
            std::string path = "Events/EventStarters/" + std::to_string(level) + "/" + name + "/" + number;
            if (!Resources::Exists(path, typeid(Prefab))) continue; // no variant for this level: not placed
            if (auto t = Resources::Load<Prefab>(path)) Instantiate(*t, eventsParent->transform());
        }
    }
}

// Puts up to three offers in each of the first four groups, 12 at most, at points drawn without
// repetition.
void GamePlayManager::PlaceFreeMoney() {
    if (!eventsParent || !Resources::Exists("Events/FreeMoney", typeid(Prefab))) return;
    auto money = Resources::Load<Prefab>("Events/FreeMoney");
    for (size_t g = 0; g < freeMoneySpawnpositions.size() && g < 4; ++g) {
        GameObject* group = freeMoneySpawnpositions[g].get();
        if (!group) continue;
        std::vector<Transform*> free;
        for (int i = 0; i < group->transform()->childCount(); ++i)
            free.push_back(group->transform()->GetChild(i));
        // A group with fewer than three points places what it has instead of drawing for ever.
        if (free.size() < 3)
            Log::Warning("ride: free-money group {} has {} spawn points", group->name, free.size());
        // With only two points the loop ends after k = 1, so the group gets numbers 0 and 1 and
        // the random third offer is dropped.
        for (int k = 0; k < 3 && !free.empty(); ++k) {
            size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())));
            Transform* spot = free[pick];
            // Removing the drawn point keeps two offers of a group from sharing a spot. The next
            // draw then covers one entry fewer.
            free.erase(free.begin() + static_cast<long>(pick));
            GameObject* copy = Instantiate(*money, eventsParent->transform());
            if (!copy || copy->transform()->childCount() == 0) continue;
            Transform* first = copy->transform()->GetChild(0);
            // The first child is moved, not the copy's root, because that child also carries the
            // record whose number is set next.
            first->SetPosition(spot->position());
            // Each group offers cash, a diamond and one of the two.
            if (auto* rec = first->gameObject()->GetComponent<EventProperties>())
                rec->eventNo = k == 0 ? "0" : k == 1 ? "1" : (Random::Range(0, 2) == 0 ? "0" : "1");
        }
    }
}

// Applies the level to the far clip, the sun's shadows and the vehicle's shadow projector. The
// camera is taken from the rig first, so that the new distance reaches the one in use.
void GamePlayManager::ApplyGraphicsLevel() {
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get())
        TheManager::mainGamePlayCam = rig->camera();
    // Only 0, 1 and 2 exist: anything else reads as the nearest, so the far clip is never 0.
    const int level = std::clamp(TheManager::currentGraphicsLevel(), 0, 2);
    // Indexed by the limited level: 0 gives 250, 1 gives 350 and 2 gives 400. A new level needs an
    // entry here and a wider limit above.
    static constexpr float kFar[] = {250, 350, 400};
    const float far = kFar[level];
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->farClipPlane = far;
    if (Light* sun = directionalLight.get())
        sun->shadows = level == 0 ? LightShadows::None : LightShadows::Soft;
    if (CarKeeper* keeper = TheManager::carKeeper.get())
        if (keeper->shadowProjector) keeper->shadowProjector->SetActive(level == 2);
    // Awake calls this before it fills menuController, so the component is looked up on this
    // object when the field is still empty.
    if (MenuController* m =
            menuController ? menuController.get() : gameObject()->GetComponent<MenuController>())
        m->defaultCameraFar = far;
    if (Camera* cam = TheManager::mainGamePlayCam.get()) TheManager::cameraPosition = cam->transform();
}

// With traffic on, adds a spawner unless one exists or there is no vehicle; with traffic off,
// removes the traffic manager. It relies on trafficMode and carObject, which Awake settles
// earlier.
void GamePlayManager::SetTraffic() {
    GameObject* car = TheManager::carObject.get();
    if (TheManager::trafficMode) {
        if (kits::TrafficSpawner::Instance || !car) return;
        if (auto t = Resources::Load<Prefab>("Misc/TrafficSpawner")) {
            // As a child of the vehicle at local position zero, the spawner travels with the
            // rider.
            trafficSpawnerObject = Instantiate(*t, car->transform());
            if (trafficSpawnerObject) trafficSpawnerObject->transform()->localPosition = vec3(0);
        }
    } else if (kits::TrafficManager* tm = trafficManager.get()) {
        // Switched off at once, so it attaches no spawner of its own before it goes at the frame's end.
        tm->gameObject()->SetActive(false);
        Scene::Current().Destroy(tm->gameObject());
        trafficManager = nullptr;
    }
}

// Runs after Awake, so the vehicle, the sky and the menu controller are in place. The hour is set
// before IsNight is asked, as the answer depends on it.
void GamePlayManager::Start() {
    if (VehicleController* c = TheManager::vehicleController.get()) {
        for (WheelCollider* w : {c->frontWheelCollider.get(), c->rearWheelCollider.get()})
            if (w) w->ConfigureVehicleSubsteps(5, 12, 15);
    }
    // The hour a ride left off carries to the next one once a garage has run; a scene opened directly
    // keeps the hour it was built with.
    if (kits::SkyController* s = sky.get()) {
        if (TheManager::mainGarageOpenedCount > 0) s->SetHour(TheManager::theGameHour);
        nightTime = s->IsNight();
    }
    // Called without comparing, because Update applies the look only on a change; without this
    // call the first state would not reach the material, the flare or the night objects.
    ApplyDayOrNight(nightTime);
    if (MenuController* m = menuController.get()) {
        // The area under the start point is switched on with its roads, the others off.
        if (carStartPositionMain) m->CheckCurrentArea(AreaBelow(carStartPositionMain->position()));
        m->StartCall();
    }
}

// Switches the buildings' texture and shader, the flare's brightness and the night-only objects
// together, and records the state that Update compares against.
void GamePlayManager::ApplyDayOrNight(bool night) {
    nightTime = night;
    if (Material* m = mainBuildingMaterial.get()) {
        // A reference to the member, not a copy, so the loaded atlas is kept there and the next
        // change to the same state needs no loading.
        auto& atlas = night ? mainBuildingAtlasNight : mainBuildingAtlasDay;
        if (!atlas)
            atlas =
                Resources::Load<Texture>(night ? "Misc/MainBuildingAtlasNight" : "Misc/MainBuildingAtlasDay");
        m->mainTexture = atlas;
        m->shader = night ? "Legacy Shaders/Self-Illumin/Diffuse" : "Mobile/DiffuseCustom";
    }
    if (LensFlare* flare = directinalLightLensFlare.get()) flare->brightness = night ? 0.2f : 0.5f;
    for (auto& g : nightObjects)
        if (g) g->SetActive(night);
}

void GamePlayManager::Update() {
    if (LensFlare* flare = directinalLightLensFlare.get())
        if (Light* sun = directionalLight.get()) flare->color = sun->color;
    if (kits::SkyController* s = sky.get()) {
        bool night = s->IsNight();
        // The comparison keeps the texture, shader and object switching to the one frame in which
        // day and night change.
        if (night != nightTime) ApplyDayOrNight(night);
    }
    TheManager::noAdTime += Time::deltaTime;
}

// Switches only the first child of an area; the area object itself stays as it is, and an area
// without children is skipped.
void GamePlayManager::SetActiveAllDetailAreas(bool active) {
    for (auto& a : detailAreas)
        if (a && a->transform()->childCount() > 0)
            a->transform()->GetChild(0)->gameObject()->SetActive(active);
}

} // namespace game
