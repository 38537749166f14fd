// Speed cameras: a pass at the required speed captures (time freezes on a flash, the reward and level
// points are paid, the next level's camera takes its place); a pass too slow but at 30 km/h or more shows
// the speeds; the info panel on approach.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/ChallengeUi.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuController.h"
#include "game/session/PedalButtons.h"
#include "game/session/SessionFormat.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

#include <cmath>

namespace game {

using namespace engine;
using namespace challenge_ui;

namespace {

// Whole numbers as the camera panels write them: no grouping, and 0 as an empty text.
std::string Plain(long long v) {
    return v == 0 ? std::string() : std::to_string(v);
}

long long RoundHalfEven(double v) {
    return static_cast<long long>(std::nearbyint(v)); // the default rounding mode is to nearest, ties to even
}

// The capture's photo: the rig turned from the camera back towards the rider, its pivot a little lower
// and nearer. The rig carries the view itself (not a boom round the rider), so it also stands ahead
// of the rider along the camera's heading to face them; it is switched off while time stands still,
// or its own update would swing the view back behind the rider on the next frame.
void HoldCaptureView(kits::VehicleCamera& rig, quat cameraRot) {
    const vec3 euler = EulerAngles(cameraRot);
    const float yaw = euler.y;
    if (Transform* target = rig.playerCar.get()) {
        const vec3 ahead = Euler(0, yaw, 0) * math::Forward;
        rig.transform()->SetPosition(target->position() + ahead * rig.TPSDistance +
                                     vec3(0, rig.TPSHeight, 0));
    }
    rig.transform()->SetEulerAngles(vec3(cameraRot.x, yaw - 180.0f, cameraRot.z));
    if (Transform* pivot = rig.pivot()) pivot->localPosition = vec3(0, -0.5f, 0.7f);
    rig.SetEnabled(false);
}

} // namespace

void MenuController::SpeedCamera() {
    EventProperties* e = eventProperties.get();
    if (!e || e->eventType != GameEventType::SpeedCamera) {
        Log::Warning("speed camera: passed without its record");
        return;
    }
    auto* keeper = e->gameObject()->GetComponent<SpeedCameraKeeper>();
    // Placed around the motorcycle at the last capture: it counts once the rider has left it.
    if (keeper && (!keeper->armed || keeper->captured)) return;
    VehicleController* c = TheManager::vehicleController.get();
    currentSpeed = c ? c->speed : 0;
    ChallengePanels* p = challengePanels.get();
    if (currentSpeed >= requiredSpeed) {
        kits::VehicleCamera* rig = TheManager::vehicleCamera.get();
        if (rig) {
            rig->SetMode(kits::CameraMode::ThirdPerson);
            rig->useShake = false;
        }
        currentCameraMode = "TPS";
        Time::timeScale = 0;
        if (keeper) keeper->captured = true;
        // Settled as a challenge of its own, without touching one under way.
        const Ref<EventProperties> running = runningEvent_;
        runningEvent_ = e;
        SaveEvent();
        runningEvent_ = running;
        const int32_t level = keys::ChallengeLevel(GameEventType::SpeedCamera, e->eventNo).Get();
        const std::string next = ChallengeStarterPath(GameEventType::SpeedCamera, level, e->eventNo);
        if (GamePlayManager* w = gpm.get(); w && w->eventsParent && Resources::Exists(next, typeid(Prefab)))
            if (auto prefab = Resources::Load<Prefab>(next))
                Instantiate(*prefab, w->eventsParent->transform());
        const double reward = e->cashReward;
        TheManager::AddLevelPoints(static_cast<float>(reward / 10.0 + reward * 10.0));
        UpdateTopBar(); // the wallet shows the reward at once
        CheckForNextLeague();
        if (p) {
            Show(p->cameraInfoParent, false); // the approach's card has said its piece
            FadeIn(p->capturedParent);
            Text(p->capturedCashLabel, WholeWithSeparators(e->cashReward));
            Text(p->capturedSpeedLabel,
                 Plain(static_cast<long long>(std::ceil(currentSpeed * mileMultiplier))));
            Text(p->capturedUnitLabel, TheManager::currentSpeedUnit);
            FadeIn(p->cameraFlash);
        }
        EnableCarSounds(false);
        Show(gamePlayParent, false);
        if (rig) HoldCaptureView(*rig, speedCameraRot);
        ResetCarInputs();
        keys::TotalWin.Set(AddSaturating(keys::TotalWin.Get(), 1));
        // The captured camera goes, its info volume with it (the whole starter when it is one).
        GameObject* gone = e->gameObject();
        if (GamePlayManager* w = gpm.get(); w && w->eventsParent)
            for (Transform* t = e->transform(); t && t->parent(); t = t->parent())
                if (t->parent() == w->eventsParent->transform()) gone = t->gameObject();
        Scene::Current().Destroy(gone);
        return;
    }
    if (currentSpeed < 30) return;
    if (!p) return;
    Show(p->cameraInfoParent, false);
    FadeIn(p->tooSlowParent);
    Text(p->tooSlowRequiredLabel, Plain(RoundHalfEven(static_cast<double>(requiredSpeed) * mileMultiplier)));
    Text(p->tooSlowMeasuredLabel, Plain(static_cast<long long>(std::floor(currentSpeed * mileMultiplier))));
    Text(p->tooSlowUnitLabel, TheManager::currentSpeedUnit);
    if (p->tooSlowMeasuredLabel)
        if (Transform* pivot = p->tooSlowMeasuredLabel->transform()->parent()) Restart(pivot->gameObject());
    FadeIn(p->cameraFlash);
    Text(p->lowerSpeedDiamondLabel, std::to_string(eventLevelNoZero));
    Show(p->lowerSpeedButton, false); // buying a lower speed is not offered
}

void MenuController::EventInfo(GameObject* cameraObject) {
    if (!cameraObject) return;
    auto* e = cameraObject->GetComponent<EventProperties>();
    if (!e) {
        // The info volume's parent is the camera's holder: its record is on the camera's trigger.
        for (auto* rec : cameraObject->GetComponentsInChildren<EventProperties>()) {
            e = rec;
            break;
        }
    }
    if (!e) {
        Log::Warning("speed camera info: \"{}\" carries no record", cameraObject->name);
        return;
    }
    if (e->eventName != "SpeedCamera") return;
    ChallengePanels* p = challengePanels.get();
    if (!p || !p->cameraInfoParent) {
        Log::Warning("speed camera info: the ride has no info panel");
        return;
    }
    auto* keeper = e->gameObject()->GetComponent<SpeedCameraKeeper>();
    const float required = keeper ? keeper->requiredSpeed : 0;
    Text(p->cameraInfoNameLabel, "SPEED CAMERA");
    Text(p->cameraInfoPurposeLabel,
         std::to_string(static_cast<long long>(std::ceil(required * mileMultiplier))) + " " +
             TheManager::currentSpeedUnit);
    Text(p->cameraInfoCashLabel, WholeWithSeparators(e->cashReward));
    FadeIn(p->cameraInfoParent);
}

void MenuController::DisableCapturedSpeed() {
    Time::timeScale = 1;
    ChallengePanels* p = challengePanels.get();
    if (p) Show(p->capturedParent, false);
    Show(gamePlayParent, true);
    EnableCarSounds(true);
    if (kits::VehicleCamera* rig = TheManager::vehicleCamera.get()) {
        rig->SetEnabled(true); // the chase view takes over again from the capture's pose
        if (Transform* pivot = rig->pivot()) pivot->localPosition = vec3(0);
        if (NOSButton::pressed) rig->TPSMinimumFOV = defMinFOV;
        rig->TPSMaximumFOV = defMaxFOV;
        rig->useShake = true;
    }
}

void MenuController::DisableFlash() {
    if (ChallengePanels* p = challengePanels.get()) {
        Show(p->cameraFlash, false);
        Show(p->flash, false);
    }
}

void MenuController::DisableEventInfo() {
    if (ChallengePanels* p = challengePanels.get()) Show(p->cameraInfoParent, false);
}

void MenuController::DisableTooSlow() {
    if (ChallengePanels* p = challengePanels.get()) Show(p->tooSlowParent, false);
}

} // namespace game
