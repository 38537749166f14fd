// Closing a batch: the settings measured up to now, the closing entries, the challenge figures, then a
// fresh batch. The closed batch is kept as the last one and written to the statistics file when the
// player switched that on; it is handed to no service.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/state/SavedKeys.h"
#include "game/stats/GeneralStatsHolder.h"
#include "game/stats/StatsFile.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {

// The challenge figures, in the order a batch lists them.
constexpr const char* kChallengeFigures[] = {
    "driftEventCompletedCount",           "parkourEventCompletedCount",
    "speedCameraEventCompletedCount",     "timeTrialEventCompletedCount",
    "jumpXEventCompletedCount",           "streetShowEventCompletedCount",
    "totalEventCompletedCount",           "driftEventCompletedPercentage",
    "parkourEventCompletedPercentage",    "speedCameraEventCompletedPercentage",
    "timeTrialEventCompletedPercentage",  "jumpXEventCompletedPercentage",
    "streetShowEventCompletedPercentage", "totalEventCompletedPercentage",
};

} // namespace

void GeneralStatsHolder::SendGeneralStatsToAnalytics() {
    if (avarageSpeed == 0) return;
    const float now = Time::time;
    const float elapsed = now - lastTimePlayTimeChecked;
    lastTimePlayTimeChecked = now;
    if (elapsed < 2) return;

    ControlSettingsTimeSpend();
    CameraLookTimeSpend(currentCameraLookMode);
    LightOnOffTimeSpend(isLightOn);
    MusicOnOffTimeSpend();
    CruseControlOnOffTimeSpend(isCruiseOn);
    ABSTimeSpend(isAbsOn);
    ESPTimeSpend(isEspOn);
    DriftGripTimeSpend();
    AddClosingEntries(elapsed);

    lastBatch_ = std::move(statHolderDict);
    ++closedBatches_;
    StatsFile::Append(lastBatch_);

    statHolderDict.Clear();
    avarageSpeed = 0;
    avarageSpeedCounter = 0;
    hornButtonPressed = carRepaired = carRestarted = 0;
}

void GeneralStatsHolder::AddClosingEntries(float playTime) {
    StatBatch& b = statHolderDict;
    float fps = -1;
    if (checkFPS) fps = _fpsTimer > 0 ? static_cast<float>(_frameCountAvg) / _fpsTimer : 0.0f;
    _frameCountAvg = 0;
    _fpsTimer = 0;
    b.Set("avarageFPS", fps);
    b.Set("avarageSpeed", avarageSpeed);
    b.Set("hornButtonPressed", static_cast<float>(hornButtonPressed));
    b.Set("carRepaired", static_cast<float>(carRepaired));
    b.Set("carRestarted", static_cast<float>(carRestarted));
    b.Set("playTime", playTime);
    b.Set("bestJump", bestJump);
    b.Set("bestDrift", bestDrift);
    b.Set("careerProgress", 0);
    b.Set("careerLevel", 0);
    b.Set("GuiSize", keys::GuiSizeMultiplier.Get());
    b.Set("CarViewDistance", keys::CarViewDistanceMultiplier.Get());
    b.Set("AudioVolume", keys::AudioVolume.Get());
    b.Set("TiltSensitivity", keys::TiltSensitivity.Get());
    b.Set("SteeringWheelSensitivity", keys::SteeringWheelSensitivity.Get());
    b.Set("ArrowSensitivity", keys::ArrowSensitivity.Get());
    AddChallengeFigures();
}

// The challenge-status component belongs to the riding scene's module, which this one does not link;
// it is reached by its registered name, so a scene without one (the garage, a test scene) simply adds
// no figures.
void GeneralStatsHolder::AddChallengeFigures() {
    const TypeInfoBase* type = TypeRegistry::Global().Find("EventStatus");
    if (!type) return;
    const FieldInfo* instanceField = type->FindField("Instance");
    if (!instanceField || !instanceField->isStatic || !instanceField->target) return;
    Object* status = instanceField->target(nullptr);
    if (!status) return;
    if (const MethodInfo* recount = type->FindMethod("GetEventsStatus");
        recount && recount->arg == ArgKind::None)
        CallRegisteredMethod(*type, status, *recount, Variant{});
    for (const char* name : kChallengeFigures) {
        const FieldInfo* f = type->FindField(name);
        if (!f) continue;
        json value = f->get(status);
        if (value.is_number()) statHolderDict.Set(name, value.get<float>());
    }
}

} // namespace game
