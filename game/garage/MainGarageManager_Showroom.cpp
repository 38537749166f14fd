// The showroom: every motorcycle of the catalogue made once on the stand, one shown at a time, the
// arrows that step through them, the price, the dashboard, the performance bars and the stock look.
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Projector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "game/vehicle/BikeAnimation.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/HandIK.h"
#include "game/vehicle/LensFlareDimmer.h"
#include "game/vehicle/LensFlaresArray.h"
#include "game/vehicle/PartKeeper.h"
#include "game/vehicle/VehicleController.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// Indoors and a few metres away, a head light's full flare throws ghosts across the showroom; the glow
// at the lamp stays, its ghosts fade to a trace. The ride sets the full strength again.
constexpr float kShowroomFlareShare = 0.35f;

// The parent for anything placed relative to the parts: the keeper's own anchor if it has one,
// otherwise the motorcycle itself. The result is never null, but the argument must not be null
// either.
GameObject* PartsPositionOf(GameObject* car) {
    auto* keeper = car->GetComponent<PartKeeperSimple>();
    if (keeper && keeper->partsParentPosition) return keeper->partsParentPosition.get();
    return car;
}

} // namespace

// Null for an index out of range, an empty slot or an object without a record. Callers can
// therefore pass -1, the value for no pending vehicle, without testing it first.
StockCarProperties* MainGarageManager::RecordOf(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(cars.size()) || !cars[index]) return nullptr;
    return cars[index]->GetComponent<StockCarProperties>();
}

// An included vehicle counts as owned even before its key has been written; an index without a
// record counts as not owned.
bool MainGarageManager::IsCarOwned(int32_t index) const {
    StockCarProperties* r = RecordOf(index);
    return r && (r->includedVehicle || keys::CarOwned(r->carID).Get() == 1);
}

// Builds the whole catalogue once and leaves one motorcycle active; later steps only switch
// objects on and off. The loop points the TheManager statics at each motorcycle in turn, so they
// are right again only after ShowCarOnStand at the end sets them for the one on show.
void MainGarageManager::InstantiateCars() {
    // Set first, as UpdateShowingCar builds the catalogue whenever this is false.
    garageLoaded = true;
    currentCarID = TheManager::currentCarID = keys::CurrentCarID.Get();
    TheManager::carMainMaterial = Resources::Load<Material>("CarMaterials/carpaint_main");
    TheManager::rimMat = Resources::Load<Material>("CarMaterials/rim");
    TheManager::menu = true;

    cars.clear();
    bool found = false;
    Transform* stand = carPosition ? carPosition->transform() : nullptr;
    for (const auto& prefab : Resources::LoadAll<Prefab>("CarPrefabs")) {
        // Taken before the new entry is added, so it is the slot this motorcycle is about to get.
        const int32_t i = static_cast<int32_t>(cars.size());
        GameObject* car =
            stand ? Instantiate(*prefab, stand->position(), stand->rotation(), stand) : Instantiate(*prefab);
        cars.emplace_back(car);
        if (auto* hand = car->GetComponentInChildren<HandIK>(true)) hand->gameObject()->SetActive(false);

        auto* keeper = car->GetComponent<CarKeeper>();
        GameObject* parts = PartsPositionOf(car);
        TheManager::vehicleController = car->GetComponent<VehicleController>();
        TheManager::carObject = car;
        // EnableCarSounds takes no vehicle argument, so the two statics above must already point
        // at the one just made.
        TheManager::EnableCarSounds(false);

        auto* record = car->GetComponent<StockCarProperties>();
        if (auto* bike = car->GetComponent<VehicleController>()) {
            WheelCollider* front = bike->frontWheelCollider.get();
            WheelCollider* rear = bike->rearWheelCollider.get();
            // The wheel positions are recorded while the object is fresh from its prefab, before a
            // saved look is applied to it.
            if (record && front) record->stockFrontPositionX = front->transform()->localPosition.x;
            if (record && rear) record->stockRearPositionX = rear->transform()->localPosition.x;
            if (record) {
                TheManager::stockFrontPositionX = record->stockFrontPositionX;
                TheManager::stockRearPositionX = record->stockRearPositionX;
            }
            // The controller has no per-wheel alignment opt-out, so no rear wheel opts out here.
            TheManager::dontAlignRearWheelPosition = false;
            // This scales the value in place, so it may run only once per object: 0.2 becomes 0.1,
            // and a second pass would make it 0.05.
            if (front) front->suspensionDistance *= 0.5f;
            if (rear) rear->suspensionDistance *= 0.5f;
            bike->steerInput = 0;
        }
        // Or-ed in, so constraints set in the prefab stay.
        if (auto* body = car->GetComponent<Rigidbody>())
            body->constraints |= RigidbodyConstraints::FreezeRotation;
        if (auto* contacts = car->GetComponent<CarCollision>()) contacts->SetEnabled(false);

        if (auto* lights = car->GetComponent<LensFlaresArray>()) {
            Show(lights->reverselights, false);
            Show(lights->backlights, false);
            Show(lights->brakelights, false);
            Show(lights->indicators, false);
            // Of these lights only the head lights stay on at this point; the brake lights are
            // switched on again further down, after their material has been set.
            Show(lights->headlights, true);
        }

        // The underglow: a copy of the blob shadow a little lower, drawn with the shared light material.
        if (keeper && keeper->shadowProjector) {
            Transform* shadow = keeper->shadowProjector->transform();
            GameObject* led = Instantiate(keeper->shadowProjector.get(), shadow->parent());
            led->name = "LedProjector";
            // The copy sits 0.1 below the shadow in world space, whatever the rotation of the
            // parent.
            led->transform()->SetPosition(shadow->position() - vec3(0, 0.1f, 0));
            led->transform()->SetRotation(shadow->rotation());
            if (auto* projector = led->GetComponent<Projector>()) {
                // The copies share one material, so the single colour set in UpdateCarLeds reaches
                // whichever of them is shown.
                projector->material = TheManager::carLedMat;
                carLedProjector = projector;
            }
            // Dark until UpdateCarLeds finds the underglow enabled for the vehicle on show.
            led->SetActive(false);
            keeper->ledProjector = led;
        }

        TheManager::brakeLightMat = Resources::Load<Material>("BrakeLightMaterials/" + currentCarID);
        TheManager::SetBrakeMaterial(0.5f);
        if (auto* lights = car->GetComponent<LensFlaresArray>()) Show(lights->brakelights, true);

        // Only the vehicle saved as current stays active. One without a record cannot be matched
        // and is hidden.
        if (!record || record->carID != currentCarID) {
            car->SetActive(false);
        } else {
            currentCarNumber = i;
            found = true;
        }

        if (keeper) {
            // Anchors for the head and rear flares, 1 up and 4.5 ahead of or behind the parts
            // anchor. They are stored on the keeper, and ShowCarOnStand hands them to the flare
            // classes.
            GameObject* head = GameObject::Create("HeadLensPivot");
            head->transform()->SetParent(parts->transform(), false);
            head->transform()->localPosition = {0, 1, 4.5f};
            GameObject* rear = GameObject::Create("RearLensPivot");
            rear->transform()->SetParent(parts->transform(), false);
            rear->transform()->localPosition = {0, 1, -4.5f};
            keeper->headLensPivot = head->transform();
            keeper->rearLensPivot = rear->transform();
        }

        // No rider on the stand.
        if (auto* rider = car->GetComponentInChildren<BikeAnimation>(true))
            Scene::Current().DestroyImmediate(rider->gameObject());
    }

    // The code below indexes the list without a check, so an empty catalogue has to end here.
    if (cars.empty()) return;
    // A stored vehicle that is not in the catalogue: the first one is shown and taken as the one on show.
    if (!found) {
        currentCarNumber = 0;
        // Only the ids in memory move to the first vehicle; the saved key is not rewritten here.
        if (StockCarProperties* r = RecordOf(0)) currentCarID = TheManager::currentCarID = r->carID;
    }
    TheManager::GetCurrentCarValues(false);
    ShowCarOnStand(currentCarNumber);
    UpdateCarValues();
    UpdateMaterials();
    UpdateCarLeds();
    // The stock look goes on first and the saved one over it. A vehicle not owned keeps the stock
    // look.
    if (IsShownCarOwned()) RestoreSavedLook();
    StartRoutine(KeepCarSamePlace(), "KeepCarSamePlace");
}

// Makes one motorcycle the current one for both this class and TheManager. The index must be valid
// and its slot filled, as neither is checked here; hiding the previous motorcycle is left to the
// caller.
void MainGarageManager::ShowCarOnStand(int32_t index) {
    GameObject* car = cars[index].get();
    car->SetActive(true);
    // With the stand as parent, a zero position and an identity rotation put the motorcycle
    // exactly on it.
    car->transform()->localPosition = {0, 0, 0};
    car->transform()->localRotation = quat(1, 0, 0, 0);
    scp = car->GetComponent<StockCarProperties>();
    carKeeper = car->GetComponent<CarKeeper>();
    currentPartKeeper = car->GetComponent<PartKeeperSimple>();
    TheManager::vehicleController = car->GetComponent<VehicleController>();
    TheManager::carObject = car;
    TheManager::carKeeper = carKeeper;
    TheManager::currentPartKeeperSimple = currentPartKeeper;
    partsPivot = PartsPositionOf(car);
    if (carKeeper) {
        // The pivots are static, one for each flare class, so they have to follow every change of
        // the vehicle on show.
        FrontLens::pivot = carKeeper->headLensPivot;
        RearLensFlare::pivot = carKeeper->rearLensPivot;
    }
    if (scp) {
        currentCarID = TheManager::currentCarID = scp->carID;
        currentPrice = scp->price;
        // A record strength of 2 gives 0.7 here. It is worked out from the record each time, so
        // showing a vehicle again does not dim it further.
        TheManager::currentHeadLensFlareStrenght = scp->headLensStrenght * kShowroomFlareShare;
    }
}

// Only the sign matters: zero and above step forward, anything below steps back.
void MainGarageManager::StepCars(int32_t direction) {
    currentDirection = direction >= 0 ? 1 : -1;
    UpdateShowingCar(false, 0);
}

void MainGarageManager::ShowCar(int32_t index) {
    UpdateShowingCar(true, index);
}

// The common path for stepping and for a direct choice. When the flag is false the index argument
// is ignored and currentDirection decides. After the switch, a vehicle not owned takes the locked
// branch and returns; an owned one gets its dashboard and its saved look.
void MainGarageManager::UpdateShowingCar(bool externalCarNumber, int32_t externalCarID) {
    if (!garageLoaded) InstantiateCars();
    // The open purchase confirmation holds the vehicle it offers.
    if (confirmationOpen()) return;
    const int32_t next = externalCarNumber ? externalCarID : currentCarNumber + currentDirection;
    // The ends do not wrap: with 5 vehicles, stepping on from index 4 gives 5 and nothing changes.
    // Choosing the vehicle already on show does nothing either.
    if (next < 0 || next >= static_cast<int32_t>(cars.size()) || next == currentCarNumber) return;

    if (cars[currentCarNumber]) cars[currentCarNumber]->SetActive(false);
    currentCarNumber = next;
    ShowCarOnStand(next);
    UpdateCarValues();
    SetActiveArrows();

    if (!IsShownCarOwned()) {
        // Only when the lock is not up yet, so stepping from one locked vehicle to the next does
        // not restart the fade.
        if (carLockedParent && !carLockedParent->activeSelf()) {
            if (auto* w = carLockedParent->GetComponent<Widget>()) w->alpha = 0;
            TheManager::AlphaTweener(carLockedParent.get());
            carLockedParent->SetActive(true);
        }
        if (openMapsButton) openMapsButton->isEnabled = false;
        Show(carDashboardParent, false);
        Show(customizationButtonsParent, false);
        // The materials are shared between the motorcycles, so without this a locked one would
        // wear the paint of the one shown before it.
        UpdateMaterials();
        UpdateCarLeds();
        return;
    }
    // An included vehicle is the player's from the start: it gets its keys the first time it is shown.
    if (scp && scp->includedVehicle && keys::CarOwned(currentCarID).Get() != 1) {
        keys::CarOwned(currentCarID).Set(1);
        SetCarPrefs();
    }
    TheManager::GetCurrentCarValues(false);
    Show(customizationButtonsParent, true);
    Show(carLockedParent, false);
    if (openMapsButton) openMapsButton->isEnabled = true;
    Show(carDashboardParent, true);
    ShowDashboard(currentCarID);
    RestoreSavedLook();
    UpdateCarLeds();
}

void MainGarageManager::ShowDashboard(const std::string& id) {
    if (totalDistanceLabel)
        totalDistanceLabel->text = RoundedWithThousands(keys::TotalDrive(id).Get() * mileMultiplier);
    if (topSpeedLabel) topSpeedLabel->text = RoundedWithThousands(keys::TopSpeed(id).Get() * mileMultiplier);
    if (bestJumpLabel) bestJumpLabel->text = RoundedWithThousands(keys::BestJump(id).Get());
}

void MainGarageManager::SetActiveArrows() {
    // An empty catalogue gives -1 and a single vehicle gives 0; in both cases neither arrow is
    // enabled.
    const int32_t last = static_cast<int32_t>(cars.size()) - 1;
    // Both modal panels hold the vehicle they are about, so the arrows stay off while either is
    // open.
    const bool held = confirmationOpen() || purchasedPanelOpen();
    if (rightArrowCars) rightArrowCars->isEnabled = !held && currentCarNumber < last;
    if (leftArrowCars) leftArrowCars->isEnabled = !held && currentCarNumber > 0;
}

void MainGarageManager::OpenCars() {
    Show(driveParent, false);
    Show(carsMenuParent, true);
    const TweenOptions ease{1, 0, Easing::InOutCubic};
    if (cameraCenter) {
        Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, -145.0f, 0.0f), ease);
        Tween::MoveTo(cameraCenter.get(), vec3(-0.818f, 1.25f, 0.5f), ease);
    }
    ResetOrbit();
    SetActiveArrows();
    // BuyCar and the garage branch of ConfirmYes act only under this menu name.
    currentMenu = "Garage";
}

// Returns the index of the first match, or -1; slots without a record are passed over. Test the
// result before using it as an index.
int32_t MainGarageManager::getIDToCar(std::string name) const {
    for (size_t i = 0; i < cars.size(); ++i)
        if (StockCarProperties* r = RecordOf(static_cast<int32_t>(i)); r && r->carID == name)
            return static_cast<int32_t>(i);
    return -1;
}

void MainGarageManager::UpdateCarValues() {
    if (scp) {
        const bool included = scp->includedVehicle;
        // Only the label of the vehicle's own currency is written. The other may keep an older
        // text, but its parent is hidden just below.
        if (diamondPriceLabel && scp->diamondPrice)
            diamondPriceLabel->text = WithThousands(int64_t{scp->price});
        if (cashPriceLabel && !scp->diamondPrice) cashPriceLabel->text = WithThousands(int64_t{scp->price});
        // An included vehicle shows no price in either currency.
        Show(diamondPriceParent, !included && scp->diamondPrice);
        Show(cashPriceParent, !included && !scp->diamondPrice);
        // Names are matched to vehicles by position, so their list must follow the catalogue's
        // order. A vehicle past its end shows its id instead.
        if (carNameLabel)
            carNameLabel->text = currentCarNumber < static_cast<int32_t>(carNames.size())
                                     ? carNames[currentCarNumber]
                                     : scp->carID;
        // Counted from one for the player: index 0 of 12 reads "1 / 12".
        if (carCountLabel)
            carCountLabel->text = std::to_string(currentCarNumber + 1) + " / " + std::to_string(cars.size());
    }
    UpdatePerformanceBars();
}

void MainGarageManager::UpdatePerformanceBars() {
    // Has to come first, as the bars below read the normalised values from TheManager.
    TheManager::GetNormalizedPerformanceValues(true);
    auto setBar = [](const Ref<GameObject>& bar, float length) {
        if (bar) bar->transform()->localScale = {length, 1, 1};
    };
    // A normalised torque of 1 fills 0.8 of the bar, and 1.25 or more fills it completely.
    setBar(torqueBarPivot, std::clamp(TheManager::normalizedTorque / 1.25f, 0.0f, 1.0f));
    setBar(handlingBarPivot, std::clamp(TheManager::normalizedHandling / 1.17f, 0.0f, 1.0f));
    // Clamped before the division, unlike the two above, so this bar ends at about 0.95 of its
    // length.
    setBar(offroadBarPivot, std::clamp(TheManager::normalizedOffroad, 0.0f, 1.0f) / 1.05f);
}

// Puts the stock look of the vehicle on show on the shared materials, overwriting whatever they
// carried. For an owned vehicle RestoreSavedLook therefore has to come after it, not before.
void MainGarageManager::UpdateMaterials() {
    if (!scp) return;
    const StockCarProperties& s = *scp;
    if (auto& m = TheManager::carMainMaterial) {
        m->color = s.stockColor;
        // The plain texture replaces any vinyl left on the body by another vehicle.
        m->mainTexture = Resources::Load<Texture>("Vinyls/Plain/000");
        m->SetFloat("_Glossiness", TheManager::softnessMultiplier * s.stockBodySoftness);
        m->SetFloat("_Metallic", TheManager::paintMetallic);
    }
    if (auto& m = TheManager::caliperMat) {
        m->color = s.stockCaliperColor;
        m->SetFloat("_Glossiness", TheManager::softnessMultiplier * s.stockBodySoftness);
        m->SetFloat("_Metallic", 0);
    }
    if (auto& m = TheManager::rimMat) {
        m->color = s.stockRimColor;
        // Rim softness is used as recorded, without the softness multiplier that the paint above
        // gets.
        m->SetFloat("_Glossiness", s.stockRimSoftness);
        m->SetFloat("_Metallic", s.stockRimMetallic);
    }
    if (TheManager::windowMat) TheManager::windowMat->color = s.stockWindowColor;
    if (TheManager::sideBackWindowMat) TheManager::sideBackWindowMat->color = s.stockWindowColor;
}

void MainGarageManager::UpdateCarLeds() {
    if (!carKeeper) return;
    // Any value other than 1, including that of a key never written, leaves the underglow off.
    if (keys::CarLedEnabled(currentCarID).Get() != 1) {
        Show(carKeeper->ledProjector, false);
        return;
    }
    Show(carKeeper->ledProjector, true);
    if (carKeeper->shadowProjector)
        if (auto* p = carKeeper->shadowProjector->GetComponent<Projector>(); p && p->material)
            p->material->color.a = 0.1f;
    if (TheManager::carLedMat) TheManager::carLedMat->color = keys::CurrentCarLedColor(currentCarID).Get();
}

void MainGarageManager::OpenFirstMenu() {
    Show(carsMenuParent, false);
    Show(driveParent, false);
    const TweenOptions ease{1, 0, Easing::InOutCubic};
    if (cameraCenter) {
        Tween::RotateTo(cameraCenter.get(), TweenTarget::Make({}, -140.0f, 0.0f), ease);
        Tween::MoveTo(cameraCenter.get(), startedCameraCenterPos, ease);
    }
    // The saved vehicle decides, not the one last stepped to, so browsing past a locked motorcycle
    // does not leave it on the stand.
    const int32_t chosen = getIDToCar(keys::CurrentCarID.Get());
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && static_cast<int32_t>(i) != chosen) cars[i]->SetActive(false);
    if (chosen < 0) return;
    currentCarNumber = chosen;
    TheManager::GetCurrentCarValues(true);
    ShowCarOnStand(chosen);
    UpdateCarValues();
    // The same order as on loading: stock materials first, then the saved look over them.
    UpdateMaterials();
    UpdateCarLeds();
    RestoreSavedLook();
    StartRoutine(KeepCarSamePlace(), "KeepCarSamePlace");
}

} // namespace game
