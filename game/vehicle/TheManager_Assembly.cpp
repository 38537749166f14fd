// Building the player's motorcycle: the full assembly for a ride (camera rig, vehicle, body parts,
// performance, flare pivots) and the body parts alone for a menu scene.
#include "engine/audio/AudioSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/LayerEditor.h"
#include "game/vehicle/LensFlareDimmer.h"
#include "game/vehicle/LensFlaresArray.h"
#include "game/vehicle/PartKeeper.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelMount.h" // the saved wheels and ride height
#include "kits/vehicle/VehicleCamera.h"

namespace game {

using namespace engine;

namespace {

// Both failure and success come back through the pointer: a missing template is logged and
// returned as null, so each caller tests the result before using it. The object is created with
// the identity rotation, and any turning is left to the caller.
GameObject* Spawn(const std::string& path, vec3 position, Transform* parent) {
    auto prefab = Resources::Load<Prefab>(path);
    if (!prefab) {
        Log::Error("vehicle assembly: no template {}", path);
        return nullptr;
    }
    return Instantiate(*prefab, position, quat(1, 0, 0, 0), parent);
}

} // namespace

// The order matters. The camera rig comes before the vehicle because InstantiateCarTemplate aims
// it, sets its distance and hands its pivot to the controller. The body parts need the keepers
// found on the template, and the performance values need its controller. The controller's Start
// runs after all this and derives its drift torque from the values set here.
void TheManager::CreateCarForGamePlay(Transform* start) {
    GetMaterials();
    GetCurrentCarValues(true);
    SetPartColors();
    InstantiateVehicleCamera();
    InstantiateCarTemplate(start);
    // InstantiateCarTemplate also clears carObject when the controller or the keeper is missing,
    // so below this line both are set and are used without a test.
    if (!carObject) return; // logged: the stored vehicle has no template
    InstantiateBodyParts(false);
    SetCarPerformance();
    MountSavedWheels(*carObject, 1.0f); // the saved rim, tyre size and ride height on the road
    // The turn waits until the parts are in place, because the dust and the LED projector are
    // positioned along world axes while the vehicle is still unrotated. As children they turn with
    // it.
    if (start) {
        carObject->transform()->SetRotation(start->rotation());
        if (vehicleCamera) vehicleCamera->transform()->SetRotation(start->rotation());
    }
    VehicleController* controller = vehicleController.get();
    if (controller->frontWheelCollider)
        stockFrontPositionX = controller->frontWheelCollider->transform()->localPosition.x;
    if (controller->rearWheelCollider)
        stockRearPositionX = controller->rearWheelCollider->transform()->localPosition.x;
    Scene& scene = Scene::Current();
    Transform* parts = currentPartsPosition ? currentPartsPosition->transform() : carObject->transform();
    // The pivots stand 4.5 ahead of and behind the parts' origin, so the dimmers can tell the two
    // ends apart. With unscaled parts, a camera on the rear pivot is 9 from the head pivot: a head
    // flare of brightness 1 gets 1 - 81/70, clamped to 0, while a rear flare keeps its full 1.
    GameObject* head = scene.Create("HeadLensPivot", parts);
    head->transform()->localPosition = {0, 1, 4.5f};
    GameObject* rear = scene.Create("RearLensPivot", parts);
    rear->transform()->localPosition = {0, 1, -4.5f};
    carKeeper->headLensPivot = head->transform();
    carKeeper->rearLensPivot = rear->transform();
    // The pivots are static, shared by every flare of that end, so the vehicle assembled last
    // decides the distance for them all.
    FrontLens::pivot = head->transform();
    RearLensFlare::pivot = rear->transform();
    auto record = carObject->GetComponent<StockCarProperties>();
    // The head dimmer multiplies by this strength, so 1 leaves the flares unchanged for a vehicle
    // without a record.
    currentHeadLensFlareStrenght = record ? record->headLensStrenght : 1;
    if (carKeeper->headLightSteer && carKeeper->frontSteerParent) {
        Transform* steer = carKeeper->frontSteerParent->transform();
        if (headLensFlares) headLensFlares->transform()->SetParent(steer, true);
        if (headLight) headLight->transform()->SetParent(steer, true);
    }
    scp = record;
}

// A menu gets no controller, camera rig or performance values. If the parts template is missing,
// currentPartKeeperSimple is null and the build ends there.
void TheManager::CreateCarForMenu(Transform* partsPosition, bool getCar) {
    GetCurrentCarValues(getCar);
    InstantiateCarPartsSimple(partsPosition);
    if (currentPartKeeperSimple) InstantiateBodyParts(true);
}

void TheManager::InstantiateVehicleCamera() {
    GameObject* rig = Spawn("ChaseCamera", vec3(0), nullptr);
    vehicleCamera = rig ? rig->GetComponent<kits::VehicleCamera>() : nullptr;
    // The ride's normal field of view is the rig's own; a boost widens it from there and gives it back.
    if (vehicleCamera) {
        VehicleController::defMinFOV = vehicleCamera->TPSMinimumFOV;
        VehicleController::defMaxFOV = vehicleCamera->TPSMaximumFOV;
    }
}

void TheManager::InstantiateCarTemplate(Transform* start) {
    vec3 at = start ? start->position() : vec3(0);
    const std::string path = CarCatalogue::TemplatePath(currentCarID);
    GameObject* car = Spawn(path, at, nullptr);
    carObject = car;
    if (!car) return;
    vehicleController = car->GetComponent<VehicleController>();
    carCollision = car->GetComponent<CarCollision>();
    carKeeper = car->GetComponent<CarKeeper>();
    currentPartKeeperSimple = car->GetComponent<PartKeeperSimple>();
    if (!vehicleController || !carKeeper) {
        // Everything after this point works on the two; without either there is no ride to build.
        Log::Error("vehicle assembly: {} has no {}; the vehicle is skipped", path,
                   vehicleController ? "CarKeeper" : "VehicleController");
        // All five references are cleared along with the vehicle, so nothing keeps pointing at the
        // destroyed object and the caller's test of carObject ends the build.
        car->SetActive(false);
        Scene::Current().Destroy(car);
        carObject = nullptr;
        vehicleController = nullptr;
        carCollision = nullptr;
        carKeeper = nullptr;
        currentPartKeeperSimple = nullptr;
        return;
    }

    if (vehicleCamera)
        if (Transform* c = car->transform()->Find("c")) vehicleCamera->SetTarget(c->gameObject());

    // A ride starts with just the back lights on. The brake and reverse groups are kept for
    // SetActiveLensFlares, which picks one by the direction of travel, and the head group for the
    // headlight switch.
    if (auto* flares = car->GetComponent<LensFlaresArray>()) {
        brakeLensFlares = flares->brakelights;
        reverseLensFlares = flares->reverselights;
        headLensFlares = flares->headlights;
        if (flares->brakelights) flares->brakelights->SetActive(false);
        if (flares->backlights) flares->backlights->SetActive(true);
        if (flares->reverselights) flares->reverselights->SetActive(false);
        if (flares->indicators) flares->indicators->SetActive(false);
        if (flares->headlights) flares->headlights->SetActive(false);
    }
    carStartTransform = start;

    if (vehicleCamera) {
        // A store that never had the setting reads as the first-start value 1; 0 would put the camera
        // in front of the motorcycle.
        auto key = keys::CarViewDistanceMultiplier.Key();
        float m = key.Exists() ? key.Get() : 1.0f;
        // At m = 1 the distance is the stock one times 0.13 * 1.5 + 1 = 1.195 and the height is
        // scaled by 1.006. At m = 0 the distance factor would be -0.305, hence the fallback above.
        // The height is scaled in place, which relies on the rig being freshly spawned for each
        // assembly.
        vehicleCamera->TPSDistance = stockCarViewDistance() * ((m - 0.87f) * 1.5f + 1);
        vehicleCamera->TPSHeight *= (m - 0.97f) * 0.2f + 1;
    }

    if (carKeeper) {
        if (Transform* inside = carKeeper->insideCameraTransform.get()) {
            if (auto* joint = inside->gameObject()->GetComponent<ConfigurableJoint>())
                joint->autoConfigureConnectedAnchor = true;
            inside->gameObject()->SetActive(true);
        }
        if (carKeeper->hoodCameraTransform) carKeeper->hoodCameraTransform->gameObject()->SetActive(true);
    }

    Transform* root = car->transform();
    // The sound starts switched off; the controller's SurfaceEffects turns the source's object on
    // over rough ground and sets its volume from the speed.
    if (GameObject* sound = Spawn("Misc/OffroadSound", root->position(), root)) {
        offroadAudioSource = sound->GetComponentInChildren<AudioSource>(true);
        sound->SetActive(false);
    }

    VehicleController* controller = vehicleController.get();
    if (controller && controller->rearWheelCollider) {
        // The dust takes its height and length from the rear wheel but its sideways place from the
        // root, which centres it on the vehicle. Mixing world coordinates this way works because
        // the vehicle has not been turned yet.
        vec3 rearWheel = controller->rearWheelCollider->transform()->position();
        if (GameObject* dust =
                Spawn("Misc/WheelSandDefault", {root->position().x, rearWheel.y, rearWheel.z}, root)) {
            controller->offroadDust = dust;
            dust->SetActive(false); // it shows while a wheel is on sand
        }
    }
    skidMat = Resources::Load<Material>("Misc/SkidMat");
    if (controller) {
        controller->skidMaterial = skidMat;
        // The inside view's camera is the rig's pivot, which the controller leans against the body.
        if (vehicleCamera) controller->firstPersonCamera = vehicleCamera->pivot();
        if (carKeeper) {
            controller->frontSteerParent = carKeeper->frontSteerParent;
            // The controller is given the first child of each needle object, not the object
            // itself. A missing needle, or one without children, gives null.
            auto firstChild = [](GameObject* g) -> Transform* {
                return g && g->transform()->childCount() > 0 ? g->transform()->GetChild(0) : nullptr;
            };
            controller->speedArrow = firstChild(carKeeper->speedNeedle.get());
            controller->rpmArrow = firstChild(carKeeper->rpmNeedle.get());
        }
    }
}

// The result goes into the same currentPartKeeperSimple that a full vehicle fills, so
// InstantiateBodyParts serves both builds.
void TheManager::InstantiateCarPartsSimple(Transform* partsPosition) {
    vec3 at = partsPosition ? partsPosition->position() : vec3(0);
    GameObject* parts = Spawn("CarPartsSimple/" + currentCarID + "_PartsSimple", at, nullptr);
    currentPartKeeperSimple = parts ? parts->GetComponent<PartKeeperSimple>() : nullptr;
}

// The parts are already inside the spawned template; this step finds their parent and fits what
// depends on it. The menu flag skips the head lamp alone.
void TheManager::InstantiateBodyParts(bool menu) {
    currentPartsPosition = currentPartKeeperSimple ? currentPartKeeperSimple->partsParentPosition : nullptr;
    if (!menu && headLensFlares && headLensFlares->transform()->childCount() > 0 && vehicleController &&
        vehicleController->chassis) {
        vec3 at = headLensFlares->transform()->GetChild(0)->position();
        if (GameObject* lamp = Spawn("Misc/HeadLight", at, vehicleController->chassis->transform())) {
            lamp->name = "HeadLight";
            headLightsParent = lamp;
            Transform* t = lamp->transform();
            // The lamp was spawned at the first head flare, which may sit to one side; zeroing x
            // brings the single lamp to the chassis's centre line.
            t->localPosition.x = 0;
            t->localRotation = Euler({10, 0, 0}); // tilted down onto the road
            headLight = lamp->GetComponentInChildren<Light>(true);
        }
    }
    if (carKeeper && carKeeper->shadowProjector && keys::CarLedEnabled(currentCarID).Get() == 1) {
        GameObject* shadow = carKeeper->shadowProjector.get();
        // The LED glow is a copy of the shadow projector, set 0.1 lower and 15 percent larger, so
        // a size of 2 becomes 2.3. The copy and its placement come before the Destroy because both
        // read the original.
        GameObject* led = Instantiate(shadow, shadow->transform()->parent());
        led->transform()->SetPosition(shadow->transform()->position() - vec3(0, 0.1f, 0));
        led->transform()->SetRotation(shadow->transform()->rotation());
        if (auto* projector = led->GetComponentInChildren<Projector>(true)) {
            projector->orthographicSize *= 1.15f;
            projector->material = carLedMat;
        }
        carKeeper->ledProjector = led;
        Scene::Current().Destroy(shadow);
        carKeeper->shadowProjector = nullptr;
    }
    if (currentPartsPosition) {
        // The layer is applied at once by the direct call. Objects parented here later, such as
        // the flare pivots, are not reached by it.
        auto* editor = currentPartsPosition->AddComponent<LayerEditor>();
        editor->callManually = true;
        editor->layerNo = 9;
        editor->EditLayers();
    }
}

void TheManager::SetCarPerformance() {
    GetStockPerformanceValues();
    GetPerformanceValues();
    VehicleController* c = vehicleController.get();
    if (!c) return;
    auto record = CarCatalogue::Load(currentCarID);
    float stockHandling = record ? record->stockHandling : 0;
    c->maxspeed = maxSpeedToSet;
    c->engineTorque = engineTorqueToSet / 1.1f;
    // SurfaceEffects rewrites engineTorque from this default on every step, so without this line
    // the upgraded torque would be lost. For example, 330 to set gives 300 here, and a cross bike
    // on rough ground then gets 390.
    c->defaultEngineTorque = c->engineTorque; // the road torque the surface rules return to
    // Doubled, then held between 0.3 and 1: 0.1 gives 0.3, 0.25 gives 0.5 and 0.6 gives 1.
    c->steerHelperStrength = std::clamp(2 * steerHelperToSet, 0.3f, 1.0f);
    // A stock handling of 4 with a steer helper of 0.25 gives 20 + 1 + 2.5 = 23.5. Without a
    // catalogue record the handling counts as 0.
    c->highspeedsteerAngle = stockHandling * 5 + 1 + steerHelperToSet * 10;
    c->gearShiftingDelay = gearDelayToSet;
    c->turboMultiplier = turboToSet;
    c->turboLevelMultiplier = turboToSet;
    c->brakeTorque = 5000;
    c->useTurbo = currentTurboLevel >= 1;
    // The engine level is used directly as an index, so it is checked at both ends; with three
    // pitches, levels 0 to 2 apply and any other leaves the controller's own pitch.
    if (carKeeper && carKeeper->updateEnginePitch && currentEngineLevel >= 0 &&
        currentEngineLevel < static_cast<int32_t>(carKeeper->enginePitch.size()))
        c->maxEngineSoundPitch = carKeeper->enginePitch[currentEngineLevel];
}

// This just raises a flag on the controller; without a vehicle the request is dropped.
void TheManager::RepairCarBody() {
    if (vehicleController) vehicleController->repairNow = true;
}

// It changes the sources' enabled state and not their objects, so it is separate from the object
// switching that SurfaceEffects does for the off-road sound.
void TheManager::EnableCarSounds(bool enabled) {
    if (!carObject) return;
    for (AudioSource* source : carObject->GetComponentsInChildren<AudioSource>(true))
        source->SetEnabled(enabled);
}

void TheManager::RefillNOSTank() {
    // Buttons that refill can be pressed while no vehicle is assembled (garage); there is nothing to fill.
    if (vehicleController) vehicleController->NoS = maxNosTank;
}

} // namespace game
