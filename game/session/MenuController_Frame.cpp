// MenuController's frame: the readings of the riding screen, top speed, the odometer and the ad pacing;
// the units, the interface size, volume and camera distance; head lights; the saving of the ride.
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/session/MenuController.h"
#include "game/session/SessionFormat.h"
#include "game/session/SessionServices.h"
#include "game/session/SessionSettings.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// A label the scene lacks is skipped, so the readings can be written without checking each one.
void SetText(const Ref<Label>& l, const std::string& text) {
    if (l) l->text = text;
}

} // namespace

void MenuController::Update() {
    HandleDesktopKeys();
    // PauseGame hides gamePlayParent, so the orbit object goes off with the riding screen and
    // returns with it, with no call of its own in either place.
    if (orbitObj) orbitObj->SetActive(gamePlayParent && gamePlayParent->activeInHierarchy());
    UpdateReadings();
    ScoringStep(); // free-ride scoring (MenuController_Scoring.cpp)
    UpdateInterstitial();
}

// Speeds are compared and stored in KPH, and mileMultiplier is applied only to the text. Switching
// units therefore changes what is shown, not the record. Without a vehicle the readings keep their
// last values.
void MenuController::UpdateReadings() {
    VehicleController* c = TheManager::vehicleController.get();
    if (!c) return;
    // Reversing gives a negative speed, and the gauge and the record want its size only.
    const float speed = std::abs(c->speed);
    // The limit of 100 is in KPH whichever unit is shown, so with miles chosen a record is
    // announced from about 62 MPH. Speeds up to 100 neither show the notice nor touch the store.
    if (speed > 100 && speed > topSpeed) {
        topSpeed = speed;
        if (topSpeedParent) {
            topSpeedParent->SetActive(true);
            TheManager::AlphaTweener(topSpeedParent.get());
        }
        SetText(topSpeedLabel, "TOP SPEED: " + WholeWithSeparators(topSpeed * mileMultiplier) + " " +
                                   TheManager::currentSpeedUnit);
        keys::TopSpeed(TheManager::currentCarID).Set(topSpeed);
    }
    // The value is rounded, not cut: 120 KPH in miles is 74.57 and shows as 75.
    SetText(speedLabel, std::to_string(static_cast<long>(std::nearbyint(speed * mileMultiplier))));
    // Gears count from 0, so gear 0 reads "1". A direction other than 1 reads "R", whatever the
    // gear.
    SetText(gearLabel, c->direction == 1 ? std::to_string(c->currentGear + 1) : std::string("R"));
    // The bar is full well before the engine's limit: with a maximum of 8500 it fills at 5000, and
    // 2500 fills half of it.
    if (Sprite* bar = gearBar.get())
        bar->fillAmount = Clamp(c->engineRPM / (c->maxEngineRPM / 1.7f), 0.0f, 1.0f);
    // One degree for each 100 revolutions, turning the negative way: 3000 gives -30. From 4600 up
    // the needle rests at -46.
    if (Transform* needle = rpmArrowGui.get())
        needle->SetLocalEulerAngles(vec3(0, 0, Clamp(-c->engineRPM / 100, -46.0f, 0.0f)));
    // A vehicle with no nitrous capacity shows an empty bar instead of dividing by zero.
    if (Sprite* nos = nosBar.get())
        nos->fillAmount = c->maxNoS > 0 ? Clamp(c->NoS / c->maxNoS, 0.0f, 1.0f) : 0;
}

// A countdown in seconds that starts itself again. During the last three it shows the notice, and
// on the frame that reaches zero it hides the notice and asks for the ad. The two conditions
// exclude each other, so a long frame that jumps from above 3 to below 0 goes straight to the ad.
void MenuController::UpdateInterstitial() {
    interstitialCooldown -= Time::deltaTime;
    if (interstitialCooldown <= 3 && interstitialCooldown > 0) {
        if (interstitialLoadingParent) interstitialLoadingParent->SetActive(true);
        SetText(interstitialLoadingText,
                "AD LOADING " + std::to_string(static_cast<long>(std::nearbyint(interstitialCooldown))));
    }
    if (interstitialCooldown <= 0) {
        // The new wait of 150 seconds is set before the ad is asked for; left at zero or below,
        // the next frame would ask again.
        interstitialCooldown = 150;
        if (interstitialLoadingParent) interstitialLoadingParent->SetActive(false);
        SessionServices::ShowInterstitial(false);
    }
}

// Adds the straight line from the last recorded position to the present one, so a ride that bends
// between two calls is measured a little short. A move of 25 units adds 0.025, as a unit counts
// for a metre.
void MenuController::UpdateDriveKM() {
    GameObject* bike = TheManager::carObject.get();
    if (!bike) return;
    const vec3 p = bike->transform()->position();
    driveKM += glm::length(p - lastCarPosition) / 1000;
    lastCarPosition = currentCarPosition = p;
}

// To be called once the bike has been moved. It makes the new place the start of the next
// measurement, so the jump itself is not counted as distance driven.
void MenuController::CarTeleported() {
    if (GameObject* bike = TheManager::carObject.get())
        lastCarPosition = currentCarPosition = bike->transform()->position();
    ShowAreaBelowCar();
}

// The ride's distances stay in kilometres and only their text is converted, so going back and
// forth between units loses nothing. The multiplier has to be set before the three distance labels
// are written, since they use it.
void MenuController::UseKM() {
    TheManager::currentSpeedUnit = "KPH";
    TheManager::currentDistanceUnit = "KM";
    TheManager::mileMultiplier = mileMultiplier = 1;
    if (kmButton) kmButton->color = controllerActivatedColor;
    if (mileButton) mileButton->color = controllerDefaultColor;
    keys::DistanceUnit.Set("KM");
    for (auto& l : KMLabels)
        SetText(l, "KM");
    for (auto& l : KMHLabels)
        SetText(l, "KPH");
    SetText(driveKMLabel, TwoDecimalsWithSeparators(driveKM * mileMultiplier));
    SetText(driftKMLabel, TwoDecimalsWithSeparators(driftKM * mileMultiplier));
    SetText(jumpKMLabel, TwoDecimalsWithSeparators(jumpKM * mileMultiplier));
}

void MenuController::UseMile() {
    TheManager::currentSpeedUnit = "MPH";
    TheManager::currentDistanceUnit = "MI";
    // Both copies of the multiplier are set together, because this class reads its own while
    // TheManager keeps the shared one. A distance of 10 km then shows as 6.21.
    TheManager::mileMultiplier = mileMultiplier = 0.621371f;
    if (mileButton) mileButton->color = controllerActivatedColor;
    if (kmButton) kmButton->color = controllerDefaultColor;
    // The stored word is "Mile", not the "MI" of the labels.
    keys::DistanceUnit.Set("Mile");
    for (auto& l : KMLabels)
        SetText(l, "MI");
    for (auto& l : KMHLabels)
        SetText(l, "MPH");
    SetText(driveKMLabel, TwoDecimalsWithSeparators(driveKM * mileMultiplier));
    SetText(driftKMLabel, TwoDecimalsWithSeparators(driftKM * mileMultiplier));
    SetText(jumpKMLabel, TwoDecimalsWithSeparators(jumpKM * mileMultiplier));
}

void MenuController::SetGuiSizes() {
    // A stored 0 gives a scale of 0.95, and 0.4 gives 1.08 * 0.95 = 1.026. The setting moves the
    // size gently, by a fifth of its own change.
    const float s = (0.2f * StoredGuiSize() + 1) * 0.95f;
    for (auto& p : guiScalePivots)
        if (p) p->transform()->localScale = vec3(s, s, 1);
}

void MenuController::SetGuiSizeValue(float slider) {
    // The offset here is 0.6, not the 0.5 of the sensitivities, and SetSettingsSliders adds the
    // same 0.6 back. The value is stored first because SetGuiSizes reads it from there.
    keys::GuiSizeMultiplier.Set(slider - 0.6f);
    SetGuiSizes();
}

void MenuController::SetAudioVolume(float slider) {
    if (AudioSource* music = musicSource.get()) music->volume = slider;
    keys::AudioVolume.Set(slider);
}

void MenuController::SetCameraViewDistance(float slider) {
    // Slider positions 0 to 1 become 0.87 to 1.37. SetSettingsSliders undoes this with (value -
    // 0.87) * 2, so both formulas must change together.
    keys::CarViewDistanceMultiplier.Set(0.5f * slider + 0.87f);
}

// The started totals must stay as they were read for the whole ride. With 120 km at the start and
// 3.5 ridden, each call writes 123.5; raising the start after a save would count those 3.5 twice.
void MenuController::SaveCurrentValues() {
    // Absolute from the totals read at the start: saving twice counts the ride once.
    const std::string& car = TheManager::currentCarID;
    keys::DriveKM.Set(startedDriveKM + driveKM);
    keys::TotalDrive(car).Set(startedCarDriveKM + driveKM);
    keys::TotalDrift(car).Set(startedDriftKM + driftKM);
    keys::TotalJump(car).Set(startedJumpKM + jumpKM);
}

// Works by differences where SaveCurrentValues writes totals. If 500 was collected at the first
// save and 700 at the second, the second adds 200.
void MenuController::SaveGame() {
    // Each run credits only what came since the last one, whichever ways the ride ends.
    const int32_t newCash = totalCollectedCash - savedCollectedCash_;
    const float newDrift = driftKM - savedDriftKM_;
    savedCollectedCash_ = totalCollectedCash;
    savedDriftKM_ = driftKM;
    // The balance is read afresh and added to, so changes made to it elsewhere during the ride are
    // kept.
    keys::Cash.Set(keys::Cash.Get() + newCash);
    const std::string& map = TheManager::currentMapID;
    const std::string& car = TheManager::currentCarID;
    if (!map.empty()) { // a ride with no chosen map has no map records to write
        // A best score is only ever raised; an equal or lower one writes nothing.
        if (totalDriftScore > keys::MapBestScore(map).Get()) keys::MapBestScore(map).Set(totalDriftScore);
        keys::MapTotalDrift(map).Set(keys::MapTotalDrift(map).Get() + newDrift);
    }
    if (totalDriftScore > keys::CarBestScore(car).Get()) keys::CarBestScore(car).Set(totalDriftScore);
    keys::CarTotalDrift(car).Set(keys::CarTotalDrift(car).Get() + newDrift);
    // A score of 2500 with 300 new cash gives 25 + 30 = 55 points. The casts keep the fractions: a
    // score of 50 is worth half a point.
    TheManager::AddLevelPoints(static_cast<float>(totalDriftScore) / 100 + static_cast<float>(newCash) / 10);
    // Cleared only after both best scores and the points have used it.
    totalDriftScore = 0; // level points for a score are given once
    UpdateTopBar();
}

// Shows what the store holds, so it has to follow any change to the cash or diamonds.
void MenuController::UpdateTopBar() {
    SetText(cashLabel, WholeWithSeparators(keys::Cash.Get()));
    SetText(diamondLabel, WholeWithSeparators(keys::Diamond.Get()));
}

void MenuController::EnableCarSounds(bool enabled) {
    TheManager::EnableCarSounds(enabled);
}

void MenuController::HeadLightsButton() {
    if (headLightsOn)
        DisableHeadLights();
    else
        EnableHeadLights();
}

void MenuController::EnableHeadLights() {
    if (TheManager::headLightsParent) TheManager::headLightsParent->SetActive(true);
    if (Light* lamp = TheManager::headLight.get()) lamp->SetEnabled(true);
    if (headLightButton) headLightButton->color = Color::white();
    // The flares show in every outside view (the chase and the orbit), never from the rider's seat.
    const bool outside = currentCameraMode == "TPS" || currentCameraMode == "ORBIT";
    if (TheManager::headLensFlares) TheManager::headLensFlares->SetActive(outside);
    headLightsOn = true;
    if (headlightsOnObject) headlightsOnObject->SetActive(true);
    if (headlightsOffObject) headlightsOffObject->SetActive(false);
}

// Leaves headLightsParent active and puts out only the lamp and its flares.
void MenuController::DisableHeadLights() {
    if (Light* lamp = TheManager::headLight.get()) lamp->SetEnabled(false);
    if (TheManager::headLensFlares) TheManager::headLensFlares->SetActive(false);
    if (headLightButton) headLightButton->color = Color{0.5f, 0.5f, 0.5f, 1};
    headLightsOn = false;
    if (headlightsOnObject) headlightsOnObject->SetActive(false);
    if (headlightsOffObject) headlightsOffObject->SetActive(true);
}

void MenuController::AudioReverbZoneEnter() {
    if (audioReverbZone) audioReverbZone->SetActive(true);
}

void MenuController::AudioReverbZoneExit() {
    if (audioReverbZone) audioReverbZone->SetActive(false);
}

} // namespace game
