// Fitting the saved rim, tyre size and ride height on a motorcycle. The fitted parts are children of
// the wheel anchors, so they spin and steer with the wheels the controller poses.
#include "game/vehicle/WheelMount.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/PartKeeper.h"
#include "game/vehicle/VehicleController.h"

namespace game {

using namespace engine;

namespace {

// Turns part ids into objects hanging on the wheel anchors. MountSavedWheels chooses saved or
// factory ids, MountWheels clears the earlier fitting, finds templates by file name, places a copy
// on each anchor and hides the factory parts it replaces, and ApplyRideHeight then sets the
// travel. Fitted parts are recognised by object name alone, so no list of them is kept between
// calls and a fitting can be repeated.
std::string LastName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path with no slash is returned whole; "Wheels/Rims/A1" gives "A1".
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const auto& g : list)
        if (g) g->SetActive(on);
}

GameObject* Fit(const Prefab& prefab, GameObject& car, GameObject& anchor, const char* name) {
    Transform* at = anchor.transform();
    GameObject* part = Instantiate(prefab, at->position(), at->rotation(), at);
    // UnmountWheels finds the part by this name; under another name it would stay on and the next
    // fitting would be added over it.
    part->name = name;
    part->transform()->localPosition = {0, 0, 0};
    // Set outright, so a turn stored on the template's root is dropped. The quaternion is written
    // w first, making (1, 0, 0, 0) no turn at all.
    part->transform()->localRotation =
        RightSideAnchor(car, anchor) ? AngleAxis(180.0f, math::Up) : quat(1, 0, 0, 0);
    return part;
}

} // namespace

std::vector<GameObject*> WheelAnchors(GameObject& car) {
    std::vector<GameObject*> out;
    auto collect = [&](const std::vector<Ref<GameObject>>& list) {
        for (const auto& g : list)
            if (g) out.push_back(g.get());
    };
    if (auto* keeper = car.GetComponent<PartKeeper>()) collect(keeper->wheelPositions);
    // Tested on the result, so a keeper whose list is empty or holds only null entries also falls
    // through to the simple one.
    if (out.empty())
        if (auto* simple = car.GetComponent<PartKeeperSimple>()) collect(simple->wheelPositions);
    return out;
}

bool RightSideAnchor(GameObject& car, GameObject& anchor) {
    // A centred anchor (a motorcycle's) is no side's: its parts keep the template's turn.
    return car.transform()->InverseTransformPoint(anchor.transform()->position()).x > 0.05f;
}

std::vector<std::shared_ptr<Prefab>> RimTemplates() {
    return Resources::LoadAll<Prefab>("Wheels/Rims");
}

std::vector<std::shared_ptr<Prefab>> TireTemplates(const std::string& tireType) {
    return Resources::LoadAll<Prefab>("Wheels/Tires/" + tireType);
}

std::shared_ptr<Prefab> TemplateForPart(const std::vector<std::shared_ptr<Prefab>>& list,
                                        const std::string& partNo) {
    // The match is exact and the first one in the list wins.
    for (const auto& p : list)
        if (p && LastName(p->resourcePath) == partNo) return p;
    return nullptr;
}

void UnmountWheels(GameObject& car) {
    for (GameObject* anchor : WheelAnchors(car)) {
        // Gathered first and destroyed afterwards, because removing a child while counting through
        // them would shift the rest and skip some.
        std::vector<GameObject*> fitted;
        for (int i = 0; i < anchor->transform()->childCount(); ++i) {
            GameObject* child = anchor->transform()->GetChild(i)->gameObject();
            if (child->name == kMountedRimName || child->name == kMountedTireName) fitted.push_back(child);
        }
        for (GameObject* g : fitted)
            Scene::Current().DestroyImmediate(g);
    }
    if (auto* record = car.GetComponent<StockCarProperties>()) {
        ShowAll(record->rimsFirst, true);
        ShowAll(record->tiresFirst, true);
    }
}

void MountWheels(GameObject& car, const std::string& rimID, const std::string& tireSizeID) {
    UnmountWheels(car);
    auto rim = TemplateForPart(RimTemplates(), rimID);
    auto tire = TemplateForPart(TireTemplates(), tireSizeID);
    auto* record = car.GetComponent<StockCarProperties>();
    const float s = TheManager::CurrentRimSize(tireSizeID);
    for (GameObject* anchor : WheelAnchors(car)) {
        // Only height and depth take the tyre size's scale, so the rim grows in diameter and keeps
        // its width: 1.1 gives {1, 1.1, 1.1}.
        if (rim) Fit(*rim, car, *anchor, kMountedRimName)->transform()->localScale = {1, s, s};
        if (tire) Fit(*tire, car, *anchor, kMountedTireName);
    }
    // Rim and tyre are decided separately, so a new rim can sit with the factory tyre when the
    // tyre id has no template.
    if (record && rim) ShowAll(record->rimsFirst, false);
    if (record && tire) ShowAll(record->tiresFirst, false);
}

void ApplyRideHeight(GameObject& car, float height, float share) {
    auto* bike = car.GetComponent<VehicleController>();
    auto* record = car.GetComponent<StockCarProperties>();
    if (!bike) return;
    if (height <= 0 && record) height = record->stockSuspensionHeight;
    if (height <= 0) return; // no saved height and no factory one: the template's travel stays
    // A height of 0.2 with a share of 0.5 gives each wheel 0.1 of travel.
    for (WheelCollider* wheel : {bike->frontWheelCollider.get(), bike->rearWheelCollider.get()})
        if (wheel) wheel->suspensionDistance = height * share;
    // A sleeping body would keep standing on the old travel.
    if (auto* body = car.GetComponent<Rigidbody>()) body->WakeUp();
}

void MountSavedWheels(GameObject& car, float travelShare) {
    auto* record = car.GetComponent<StockCarProperties>();
    if (!record) return;
    const std::string& id = record->carID;
    // Returns a copy, so the chosen id doesn't depend on how long the saved text lives.
    auto savedOr = [](const std::string& saved, const std::string& factory) {
        return saved.empty() ? factory : saved;
    };
    MountWheels(car, savedOr(keys::CurrentRimID(id).Get(), record->stockRimID),
                savedOr(keys::CurrentTireSizeID(id).Get(), record->stockTireSizeID));
    // The height is passed on even when unsaved, since ApplyRideHeight itself falls back to the
    // factory value at 0 or less.
    ApplyRideHeight(car, keys::CurrentSuspensionHeightValue(id).Get(), travelShare);
}

} // namespace game
