// Nitrous and turbo as the game runs them, and the gear change as the rider sees it.
#include "game/vehicle/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Widget.h"
#include "game/state/TheManager.h"
#include "kits/vehicle/VehicleCamera.h"

#include <cmath>

namespace game {

using namespace engine;

void VehicleController::UpdateNitrous(float dt) {
    if (!useNOS) {
        isBoosting = false;
        return;
    }
    isBoosting = boostInput > 1.5f && gasInput >= 0.8f && NoS > 3;
    if (isBoosting) {
        NoS -= NoSConsumption * dt;
        if (nosLoopSound && !nosLoopSound->isPlaying()) nosLoopSound->Play();
        if (nosSet) {
            if (nosSound) nosSound->Play();
            if (auto* cam = dynamic_cast<kits::VehicleCamera*>(TheManager::vehicleCamera.get())) {
                cam->TPSMinimumFOV = defMinFOV + 7;
                cam->TPSMaximumFOV = defMaxFOV + 9;
            }
            nosSet = false;
        }
        rigid()->AddRelativeForce({0, 0, nitrousAcceleration}, ForceMode::Acceleration);
    } else if (NoS < TheManager::maxNosTank && boostInput < 1.1f) {
        NoS += (NoSConsumption / 50) * dt;
    }
    if (boostInput <= 1.5f || NoS <= 5) {
        if (nitrousEffect) nitrousEffect->SetActive(false);
        if (nosLoopSound) nosLoopSound->Stop();
        if (!nosSet) {
            if (auto* cam = dynamic_cast<kits::VehicleCamera*>(TheManager::vehicleCamera.get())) {
                cam->TPSMinimumFOV = defMinFOV;
                cam->TPSMaximumFOV = defMaxFOV;
            }
            nosSet = true;
            if (blowTime > 5) PlayBlowOff(true);
        }
    } else if (isBoosting && nitrousEffect) {
        nitrousEffect->SetActive(true);
    }
    wasBoosting_ = isBoosting;
}

void VehicleController::UpdateTurbo(float dt) {
    blowTime += dt;
    if (!useTurbo) {
        turboBoost = 0;
        return;
    }
    float rpmShare = maxEngineRPM > 0 ? engineRPM / maxEngineRPM : 0;
    float target = Clamp(30 * std::pow(gasInput, 10.0f) + 30 * std::pow(rpmShare, 10.0f), 0.0f, 30.0f);
    turboBoost = MoveTowards(turboBoost, target, std::abs(target - turboBoost) * Clamp01(10 * dt));
    turboBoost *= turboLevelMultiplier;
    float soundVolume = turboSound ? turboSound->volume : 0;
    bool blowing = blowOffSound && blowOffSound->isPlaying();
    if (turboBoost >= 25 && turboBoost < 30 * soundVolume && !blowing && blowTime > 5) PlayBlowOff(false);
}

void VehicleController::PlayBlowOff(bool firstClip) {
    if (!blowOffSound) return;
    if (!blowOffClips.empty()) {
        if (firstClip || TheManager::currentTurboLevel <= 1)
            blowOffSound->clip = blowOffClips.front();
        else if (TheManager::currentTurboLevel >= 2 && engineRPM > 4000) {
            if (!blowOffRandom_) blowOffRandom_ = CosmeticRandom::ForName(gameObject()->name);
            int n = static_cast<int>(blowOffClips.size());
            blowOffSound->clip =
                currentGear <= 1 ? blowOffClips.front() : blowOffClips[blowOffRandom_->Range(0, n)];
        }
    }
    blowOffSound->Play();
    blowTime = 0;
}

void VehicleController::OnGearChangeStarted() {
    if (gearTriangle)
        if (auto* w = gearTriangle->GetComponent<Widget>()) w->color = gearTriangleShiftingColor;
}

void VehicleController::OnGearChangeFinished() {
    if (gearTriangle)
        if (auto* w = gearTriangle->GetComponent<Widget>()) w->color = gearTriangleColor;
    if (speed < 10) {
        TheManager::SetActiveLensFlares(false);
        TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    }
}

} // namespace game
