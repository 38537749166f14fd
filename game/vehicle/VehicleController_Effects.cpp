// Nitrous and turbo as the game runs them, and the gear change as the rider sees it.
#include "game/vehicle/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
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
    // The light goes out as the tank runs low; the boost itself ends where it can no longer run, with
    // the button let go or the tank at 3. Ending it at 5 while it still ran to 3 started it afresh every
    // other step, start sound and all.
    bool held = boostInput > 1.5f;
    if (!held || NoS <= 5) {
        if (nitrousEffect) nitrousEffect->SetActive(false);
    } else if (isBoosting && nitrousEffect) {
        nitrousEffect->SetActive(true);
    }
    if (!held || NoS <= 3) {
        if (nosLoopSound) nosLoopSound->Stop();
        if (!nosSet) {
            if (auto* cam = dynamic_cast<kits::VehicleCamera*>(TheManager::vehicleCamera.get())) {
                cam->TPSMinimumFOV = defMinFOV;
                cam->TPSMaximumFOV = defMaxFOV;
            }
            nosSet = true;
            if (blowTime > 5) PlayBlowOff(true);
        }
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
    // The pressure is kept as it builds, 0 to 30; the level multiplier (handed to the kit as
    // turboMultiplier) scales once, in this step's drive. Scaling the kept pressure compounded it every
    // step, to nothing at every level, so the blow-off never fired and an upgrade was not felt.
    turboBoost = MoveTowards(turboBoost, target, std::abs(target - turboBoost) * Clamp01(10 * dt));
    float soundVolume = turboSound ? turboSound->volume : 0;
    bool blowing = blowOffSound && blowOffSound->isPlaying();
    if (turboBoost >= 25 && turboBoost < 30 * soundVolume && !blowing && blowTime > 5) PlayBlowOff(false);
    if (turboSound) {
        // The whistle follows the pressure more slowly than the pressure moves, so a pressure falling
        // from full boost is below what the whistle still says: the moment the valve blows off.
        float v = turboSound->volume, wanted = turboBoost / 30;
        turboSound->volume = MoveTowards(v, wanted, std::abs(wanted - v) * Clamp01(3 * dt));
        turboSound->pitch = 0.8f + 0.6f * turboSound->volume;
    }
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

void VehicleController::TintGearIndicator(const Color& color) {
    if (!gearTriangle) return;
    if (auto* w = gearTriangle->GetComponent<Widget>())
        w->color = color;
    else if (auto* lamp = gearTriangle->GetComponent<MeshRenderer>())
        if (Material* m = lamp->material()) m->color = color;
}

void VehicleController::OnGearChangeStarted() {
    TintGearIndicator(gearTriangleShiftingColor);
}

void VehicleController::OnGearChangeFinished() {
    TintGearIndicator(gearTriangleColor);
    if (speed < 10) {
        TheManager::SetActiveLensFlares(false);
        TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    }
}

} // namespace game
