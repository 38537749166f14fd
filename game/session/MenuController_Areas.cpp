// The world's four areas and their connection roads: the area the vehicle is in is shown with the
// roads that lead out of it, the others hidden; far clip and head-light range follow the open areas.
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "kits/traffic/TrafficManager.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"

namespace game {

using namespace engine;

namespace {

// Keeps the world's area objects, roads, traffic, far clip and head-light range in step, reading
// the areas' own active flags to tell where the ride is. ShowAreaBelowCar finds the area under the
// vehicle and calls CheckCurrentArea when that area is not shown. CheckCurrentArea then runs one
// Enable method, followed by the Disable methods of the other three. That order matters: the
// Disable methods pick the roads by which other areas are shown at that moment, so the new area
// has to be on before the old one goes off.
bool Shown(const Ref<GameObject>& g) {
    return g && g->activeSelf();
}
void SetFar(float far) {
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->farClipPlane = far;
}
void SetHeadLightRange(float range) {
    if (Light* lamp = TheManager::headLight.get()) lamp->range = range;
}
// With traffic mode off, the cars' parent keeps the state it had. EnableCity passes true and
// DisableCity false, so the cars go with the City.
void ShowTraffic(GamePlayManager& w, bool on) {
    if (!TheManager::trafficMode || !w.trafficManager) return;
    Show(w.trafficManager->carsParent, on);
}

} // namespace

void MenuController::CheckCurrentArea(std::string area) {
    // Each switch chooses the roads and the far clip by the areas shown beside the one it leaves, as a
    // ride through a connection leaves them: the City and one other. A jump between two outer areas (a
    // challenge's start) or from the world as built (every area shown) goes through the City first, so
    // it arrives with the roads and far clip of the area it arrives in.
    GamePlayManager* w = gpm.get();
    const bool outer = area == "Port" || area == "Airport" || area == "Offroad";
    if (outer && w) {
        const std::pair<const char*, const GO*> outerAreas[] = {
            {"Port", &w->portParent}, {"Airport", &w->airportParent}, {"Offroad", &w->offroadParent}};
        bool anotherShown = false;
        for (auto [name, parent] : outerAreas)
            anotherShown = anotherShown || (area != name && Shown(*parent));
        // "City" is not an outer area, so the recursion is one level deep and leaves the City
        // alone shown. From Port to Airport, for example, the City comes on and the Port goes off;
        // then the code below shows the Airport, and DisableCity picks the Airport's roads, a
        // range of 150 and three times the default far clip.
        if (!Shown(w->cityParent) || anotherShown) CheckCurrentArea("City");
    }
    if (area == "City") {
        // When all areas start out shown, DisableAirport still sees the Offroad area and turns the
        // City to Airport road off. DisableOffroad runs last and turns it on again, so the City
        // ends with its three roads shown and the Airport to Offroad road hidden.
        EnableCity();
        DisablePort();
        DisableAirport();
        DisableOffroad();
    } else if (area == "Port") {
        // The City is still shown when DisableCity runs, which lets it set the Port's roads. The
        // two calls after it find their areas already hidden and return at once.
        EnablePort();
        DisableCity();
        DisableAirport();
        DisableOffroad();
    } else if (area == "Airport") {
        EnableAirport();
        DisableCity();
        DisablePort();
        DisableOffroad();
    } else if (area == "Offroad") {
        EnableOffroad();
        DisableCity();
        DisablePort();
        DisableAirport();
    }
}

void MenuController::ShowAreaBelowCar() {
    GamePlayManager* w = gpm.get();
    GameObject* bike = TheManager::carObject.get();
    if (!w || !bike) return;
    // The point tested lies 2 units above the vehicle, so a position slightly under the road
    // surface still starts above it.
    const std::string area = GamePlayManager::AreaBelow(bike->transform()->position() + vec3(0, 2, 0));
    const std::pair<const char*, const GO*> parents[] = {{"City", &w->cityParent},
                                                         {"Port", &w->portParent},
                                                         {"Airport", &w->airportParent},
                                                         {"Offroad", &w->offroadParent}};
    // An area already shown, or a name not in the list, changes nothing. An Offroad area not
    // created yet counts as not shown, which is how the first ride there loads it.
    for (auto [name, parent] : parents)
        if (area == name && !Shown(*parent)) CheckCurrentArea(area);
}

// Sets no roads: the Disable methods that follow do that once the City is on. The defaults
// restored here also serve the Port, whose own switch changes neither far clip nor range.
void MenuController::EnableCity() {
    GamePlayManager* w = gpm.get();
    if (!w) return;
    Show(w->cityParent, true);
    SetFar(defaultCameraFar);
    ShowTraffic(*w, true);
    Show(w->cityDetailsParent, true);
    SetHeadLightRange(defaultRange);
}

// The Port's roads are set by DisableCity, so this call alone leaves the roads as they were.
void MenuController::EnablePort() {
    if (GamePlayManager* w = gpm.get()) Show(w->portParent, true);
}

void MenuController::EnableAirport() {
    GamePlayManager* w = gpm.get();
    if (!w) return;
    Show(w->airportParent, true);
    Show(w->portCityConnection, false);
    Show(w->cityOffroadConnection, false);
    Show(w->airportOffroadConnection, true);
    Show(w->cityAirportConnection, true);
}

void MenuController::EnableOffroad() {
    GamePlayManager* w = gpm.get();
    if (!w) return;
    // Created on the first visit and kept in offroadParent, so later visits only show it again.
    if (!w->offroadParent)
        if (auto t = Resources::Load<Prefab>("Misc/OffroadParent")) w->offroadParent = Instantiate(*t);
    Show(w->offroadParent, true);
    Show(w->portCityConnection, false);
    Show(w->cityAirportConnection, false);
    Show(w->cityOffroadConnection, true);
    Show(w->airportOffroadConnection, true);
}

void MenuController::DisableCity() {
    GamePlayManager* w = gpm.get();
    // Returning here for a City already hidden keeps the roads and far clip of the last switch
    // from being overwritten.
    if (!w || !Shown(w->cityParent)) return;
    if (Shown(w->portParent)) {
        Show(w->airportOffroadConnection, false);
        Show(w->cityOffroadConnection, false);
        Show(w->cityAirportConnection, false);
        Show(w->portCityConnection, true);
    }
    if (Shown(w->offroadParent)) {
        Show(w->airportOffroadConnection, true);
        Show(w->cityAirportConnection, false);
        Show(w->portCityConnection, false);
        // The range is a fixed 150, while the far clip scales: a default of 1000 gives 2200 here
        // and 3000 for the Airport below.
        SetHeadLightRange(150);
        SetFar(defaultCameraFar * 2.2f);
    }
    if (Shown(w->airportParent)) {
        Show(w->airportOffroadConnection, true);
        Show(w->portCityConnection, false);
        Show(w->cityOffroadConnection, false);
        Show(w->cityAirportConnection, true);
        SetHeadLightRange(150);
        SetFar(defaultCameraFar * 3);
    }
    Show(w->cityParent, false);
    ShowTraffic(*w, false);
    Show(w->cityDetailsParent, false);
}

// Turns on the three City roads without testing for the City, because within CheckCurrentArea the
// Port is still shown at this point only in the switch to the City.
void MenuController::DisablePort() {
    GamePlayManager* w = gpm.get();
    if (!w || !Shown(w->portParent)) return;
    Show(w->portParent, false);
    Show(w->cityOffroadConnection, true);
    Show(w->cityAirportConnection, true);
    Show(w->portCityConnection, true);
}

void MenuController::DisableAirport() {
    GamePlayManager* w = gpm.get();
    if (!w || !Shown(w->airportParent)) return;
    Show(w->airportParent, false);
    // The City to Airport road is left out because EnableAirport has already turned it on.
    if (Shown(w->cityParent)) {
        Show(w->airportOffroadConnection, false);
        Show(w->portCityConnection, true);
        Show(w->cityOffroadConnection, true);
    }
    if (Shown(w->offroadParent)) {
        Show(w->airportOffroadConnection, true);
        Show(w->cityAirportConnection, false);
        Show(w->cityOffroadConnection, true);
    }
}

void MenuController::DisableOffroad() {
    GamePlayManager* w = gpm.get();
    if (!w || !Shown(w->offroadParent)) return;
    Show(w->offroadParent, false);
    // All four roads are written, so the result does not depend on what DisableAirport left
    // behind.
    if (Shown(w->cityParent)) {
        Show(w->airportOffroadConnection, false);
        Show(w->portCityConnection, true);
        Show(w->cityOffroadConnection, true);
        Show(w->cityAirportConnection, true);
    }
    if (Shown(w->airportParent)) {
        Show(w->airportOffroadConnection, true);
        Show(w->cityAirportConnection, true);
        Show(w->cityOffroadConnection, false);
    }
}

} // namespace game
