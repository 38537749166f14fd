// The motorcycle's way into the map's trigger volumes: each volume's tag picks what happens as the
// motorcycle enters and leaves it (pickups, boxes, explosives, boosters, restart zones, shops, locked
// borders, water, detail areas, interactive triggers and the challenges' triggers).
#include "engine/content/FieldCodec.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/session/InteractiveTrigger.h"
#include "game/session/LockedMapKeeper.h"
#include "game/session/MenuController.h"
#include "game/session/RestartCarPositions.h"
#include "game/session/SpeedBooster.h"
#include "game/session/TriggerRecords.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// Turns raw collider contacts into one entry and one exit per volume, then picks the work by
// comparing the volume's tag. Contacts are counted per object in volumeContacts_, so
// TriggerEntered runs on the first contact and TriggerLeft when the last one ends. For challenge
// triggers the record is put in eventProperties before the handler runs. Single-use volumes are
// hidden and destroyed, while lasting effects such as boosts and detail areas are undone on exit.
// Pushes on the motorcycle scale with its mass and are skipped when it has no body.
Rigidbody* BikeBody() {
    GameObject* bike = TheManager::carObject.get();
    return bike ? bike->GetComponent<Rigidbody>() : nullptr;
}

GameObject* FirstChild(GameObject& g) {
    return g.transform()->childCount() > 0 ? g.transform()->GetChild(0)->gameObject() : nullptr;
}

// The caller owns the cache: a member keeps the template between calls, a local one asks Resources
// again each time. A failed load leaves the cache null, so the next call tries again and logs
// again.
std::shared_ptr<Prefab> Template(std::shared_ptr<Prefab>& cache, const char* path) {
    if (!cache) cache = Resources::Load<Prefab>(path);
    if (!cache) Log::Warning("ride: no template \"{}\"", path);
    return cache;
}

// A volume that does its work once (a pickup, a box, an explosive) goes at once: hidden now, so no
// further entry (another collider of the motorcycle, the same step) finds it, and destroyed at the end
// of the frame.
void UseUp(GameObject& volume) {
    volume.SetActive(false);
    Scene::Current().Destroy(&volume);
}

// A challenge's trigger without its record cannot offer anything: it is logged and passed by.
EventProperties* ChallengeRecord(GameObject& volume) {
    EventProperties* e = volume.GetComponent<EventProperties>();
    if (!e) Log::Warning("ride: challenge trigger {} has no challenge record", ObjectPath(&volume));
    return e;
}

// An empty name means nothing is to be called and passes silently; only a name that matches no
// method is logged.
void CallByName(MenuController& mc, const std::string& name, const GameObject& volume) {
    if (name.empty()) return;
    if (CallMethodByName(mc, name) == CallResult::NoSuchMethod)
        Log::Warning("ride: {} names no operation \"{}\"", volume.name, name);
}

} // namespace

// Force grows in step with mass, so a body twice the reference mass gets twice the push. Without a
// body, or with a mass of zero or less, the factor is 1.
float MenuController::TriggerForceScale() {
    const Rigidbody* rb = BikeBody();
    return rb && rb->mass > 0 ? rb->mass / kTriggerReferenceMass : 1.0f;
}

void MenuController::OnCarTriggerEnter(Collider& volume) {
    GameObject* v = volume.gameObject();
    // A volume already used up (a pickup taken this frame) is gone for the rest of the ride.
    if (!v || v->IsPendingDestroy() || !v->activeInHierarchy()) return;
    // The count goes up even when the entry is not passed on: a second collider finds 1, makes it
    // 2 and returns. Each counted contact must be matched by an exit before the volume is left.
    if (volumeContacts_[v->GetInstanceID()]++ > 0) return;
    TriggerEntered(*v);
}

void MenuController::OnCarTriggerExit(Collider& volume) {
    GameObject* v = volume.gameObject();
    if (!v) return;
    auto it = volumeContacts_.find(v->GetInstanceID());
    // An exit whose entry was never counted, for instance one refused because the volume was
    // inactive, is ignored.
    if (it == volumeContacts_.end()) return;
    // With two colliders inside, the first exit takes 2 to 1 and stops here; the second reaches 0,
    // drops the entry and reports the volume left.
    if (--it->second > 0) return;
    volumeContacts_.erase(it);
    TriggerLeft(*v);
}

void MenuController::TriggerEntered(GameObject& v) {
    const std::string& tag = v.tag;
    if (tag == "water") {
        if (waterObj && !waterObj->activeSelf()) waterObj->SetActive(true);
    } else if (tag == "jumpx") {
        EventProperties* e = ChallengeRecord(v);
        if (!e) return;
        // JumpX takes no arguments, so the record and its distance are stored in members before
        // the call.
        eventProperties = e;
        requiredMeter = e->requiredMeter;
        JumpX();
    } else if (tag == "eventInfoTrigger") {
        Transform* parent = v.transform()->parent();
        EventInfo(parent ? parent->gameObject() : nullptr);
    } else if (tag == "interactiveTrigger") {
        if (InteractiveTrigger* it = v.GetComponent<InteractiveTrigger>())
            CallByName(*this, it->voidEnterName, v);
    } else if (tag == "destructibleProp") {
        DestructibleProp* prop = v.GetComponent<DestructibleProp>();
        if (prop && prop->objectToInstantiate) {
            g = Instantiate(*prop->objectToInstantiate, v.transform()->position(), v.transform()->rotation());
            // Instantiate is given only position and rotation, so the scale is copied separately
            // to match the prop being replaced.
            if (g) g->transform()->localScale = v.transform()->localScale;
        }
        // Runs even when the prop has no replacement, so the volume is gone either way.
        UseUp(v);
    } else if (tag == "pointbox" || tag == "antibox") {
        ScoreBox(v, tag == "pointbox");
    } else if (tag == "ShopTrigger") {
        // The object's name doubles as the shop's name: ShopTrigger chooses the panel text by it
        // and keeps it as the scene to open.
        ShopTrigger(v.name, true);
    } else if (tag == "event") {
        EventProperties* e = ChallengeRecord(v);
        if (!e) return;
        eventProperties = e;
        if (e->eventName == "FreeMoney")
            ShowAdEvent(e->gameObject());
        else
            ActivateEventTriggerParent();
    } else if (tag == "speedCamera") {
        EventProperties* e = ChallengeRecord(v);
        if (!e) return;
        eventProperties = e;
        // The marker is the child that carries the challenge icon; without one, the first child.
        Transform* marker = nullptr;
        // The component is matched by its type name. The outer loop stops at the first child that
        // has it.
        for (int i = 0; i < v.transform()->childCount() && !marker; ++i)
            for (auto& c : v.transform()->GetChild(i)->gameObject()->components())
                if (std::string(c->TypeName()) == "EventIconRotator") marker = v.transform()->GetChild(i);
        if (!marker && v.transform()->childCount() > 0) marker = v.transform()->GetChild(0);
        if (marker) speedCameraRot = marker->rotation();
        if (SpeedCameraKeeper* k = v.GetComponent<SpeedCameraKeeper>()) requiredSpeed = k->requiredSpeed;
        SpeedCamera();
    } else if (tag == "checkpoint") {
        MoveCheckpointCollider();
    } else if (tag == "speedBoost") {
        EnterSpeedBooster();
    } else if (tag == "tnt") {
        // Only the smaller explosive also calls CrashedCar; the big one differs by three times the
        // force.
        CrashedCar(50);
        Explosion(v, 1000000);
    } else if (tag == "bigTnt") {
        Explosion(v, 3000000);
    } else if (tag == "restartZone") {
        // While a restart is under way, further restart zones are ignored, so the score is not
        // finished twice.
        if (!restartingCar) EnterRestartZone(v);
    } else if (tag == "cash") {
        UseUp(v);
        GeneralCash(200);
    } else if (tag == "item") {
        if (ItemProperties* item = v.GetComponent<ItemProperties>())
            GeneralItem(item->itemType, item->itemID);
        // An item without its record gives nothing but is still used up.
        UseUp(v);
    } else if (tag == "diamond") {
        if (DiamondProperties* d = v.GetComponent<DiamondProperties>()) DiamondCollect(d->diamondID);
        UseUp(v);
    } else if (tag == "detailArea") {
        // Only the child is switched. The volume itself stays active, so the motorcycle's exit and
        // next entry can still be noticed.
        if (GameObject* details = FirstChild(v)) details->SetActive(true);
    } else if (tag == "lockedMap") {
        if (LockedMapKeeper* k = v.GetComponent<LockedMapKeeper>()) LockedMapInfo(k->mapName);
    }
}

// Undoes what lasts only while inside. Tags without a branch here, such as checkpoint, need
// nothing on exit.
void MenuController::TriggerLeft(GameObject& v) {
    const std::string& tag = v.tag;
    if (tag == "water") {
        if (waterObj && waterObj->activeSelf()) waterObj->SetActive(false);
    } else if (tag == "detailArea") {
        if (GameObject* details = FirstChild(v)) details->SetActive(false);
    } else if (tag == "interactiveTrigger") {
        if (InteractiveTrigger* it = v.GetComponent<InteractiveTrigger>())
            CallByName(*this, it->voidExitName, v);
    } else if (tag == "ShopTrigger") {
        ShopTrigger(v.name, false);
    } else if (tag == "event") {
        CancelEventTrigger();
    } else if (tag == "speedBoost") {
        ExitSpeedBooster();
    } else if (tag == "lockedMap") {
        DisableLockedMapInfo();
    }
}

void MenuController::ScoreBox(GameObject& box, bool points) {
    std::shared_ptr<Prefab> smashed = points ? Template(pointBoxRigidbody_, "Misc/PointBoxRigidbody")
                                             : Template(antiBoxRigidbody_, "Misc/AntiBoxRigidbody");
    GameObject* bike = TheManager::carObject.get();
    // Only the heading is taken from the motorcycle, so the smashed box stands upright however far
    // the bike leans.
    const float yaw = bike ? bike->transform()->eulerAngles().y : 0;
    if (smashed) {
        g = Instantiate(*smashed, box.transform()->position(), quat(glm::radians(vec3(0, yaw, 0))));
        if (GameObject* burst = g ? FirstChild(*g) : nullptr)
            if (auto* ps = burst->GetComponent<ParticleSystem>()) {
                const VehicleController* c = TheManager::vehicleController.get();
                // The burst follows speed in either direction: 50 and -50 both give 20.
                ps->main.startSpeed = c ? std::abs(c->speed) / 2.5f : 0;
            }
        if (g) g->transform()->localScale = box.transform()->localScale;
    }
    // From here on nothing depends on the template: without one the box still vanishes, pushes and
    // scores.
    UseUp(box);
    // The force is along the body's own negative z, so it turns with the motorcycle; at the
    // reference mass it is 100000.
    if (Rigidbody* rb = BikeBody()) rb->AddRelativeForce(vec3(0, 0, -100000 * TriggerForceScale()));
    if (points)
        StreetShowPointUp(300);
    else
        StreetShowPointDown(300);
}

void MenuController::Explosion(GameObject& explosive, float force) {
    const vec3 at = explosive.transform()->position();
    if (Rigidbody* rb = BikeBody()) rb->AddExplosionForce(force * TriggerForceScale(), at, 100);
    std::shared_ptr<Prefab> effect;
    // The effect is placed unrotated, since quat takes w first. If its template is missing, the
    // push and the removal still happen.
    if (Template(effect, "Misc/TntEffect")) Instantiate(*effect, at, quat(1, 0, 0, 0));
    UseUp(explosive);
}

void MenuController::EnterSpeedBooster() {
    // Overlapping boost volumes are one boost: one pusher, the view widened once.
    if (boostVolumes_++ > 0) return;
    std::shared_ptr<Prefab> booster;
    // The volume is already counted here, so the matching exit still brings the count down, finds
    // no booster and leaves the view alone.
    if (!Template(booster, "Misc/SpeedBooster")) return;
    boosterObject = Instantiate(*booster);
    if (SpeedBooster* b = boosterObject ? boosterObject->GetComponent<SpeedBooster>() : nullptr)
        b->carRigidbody = BikeBody();
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) {
        // Both limits move by the same 7, so the range shifts without growing; ExitSpeedBooster
        // must take off the same amount.
        rig->TPSMinimumFOV += 7;
        rig->TPSMaximumFOV += 7;
    }
}

void MenuController::ExitSpeedBooster() {
    // Zero is tested before the decrement, so a stray exit cannot push the count below zero. With
    // two volumes overlapping, the first exit leaves 1 and the boost goes on.
    if (boostVolumes_ == 0 || --boostVolumes_ > 0) return;
    if (!boosterObject) return; // nothing was widened
    Scene::Current().Destroy(boosterObject.get());
    boosterObject = nullptr;
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) {
        rig->TPSMinimumFOV -= 7;
        rig->TPSMaximumFOV -= 7;
    }
}

void MenuController::EnterRestartZone(GameObject& zone) {
    if (CarCollision* cc = TheManager::carCollision.get()) cc->touched = true;
    // The score is finished before any position is looked up, so this happens even when the rider
    // ends up staying.
    FinishedScore();
    GameObject* bike = TheManager::carObject.get();
    RestartCarPositions* positions = zone.GetComponent<RestartCarPositions>();
    if (!positions) {
        Log::Warning("ride: restart zone {} has no restart positions; the rider stays", ObjectPath(&zone));
        return;
    }
    // Null without a motorcycle or when none of the zone's positions is left; Nearest logs the
    // latter itself.
    Transform* chosen = bike ? positions->Nearest(bike->transform()->position()) : nullptr;
    if (!chosen) return;
    RestartZone(chosen);
    // Set only once a position was found: the early returns leave it false, so the next restart
    // zone is still handled.
    restartingCar = true;
}

} // namespace game
