// The current vehicle's values: identity and saved choices, upgrade levels, and the performance values
// the controller and the garage's bars use. All arithmetic is in 32-bit floats in the grouping the
// tuning was done with, so the numbers come out exactly as the designers saw them.
#include "engine/core/Log.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

// With false, the values are read for whatever currentCarID already holds, so a caller can look at
// another vehicle without touching the saved selection; with true, the saved selection replaces it
// first.
void TheManager::GetCurrentCarValues(bool getRealCarValues) {
    if (getRealCarValues) currentCarID = keys::CurrentCarID.Get();
    auto record = CarCatalogue::Load(currentCarID);
    // By this point currentCarID may already have changed, while the level and the rim, tyre and
    // vinyl choices keep their previous values.
    if (!record) return; // logged; the saved choices of a vehicle that does not exist mean nothing
    currentCarLevel = record->requiredLevel;
    currentRimID = keys::CurrentRimID(currentCarID).Get();
    currentTireSizeID = keys::CurrentTireSizeID(currentCarID).Get();
    currentVinylID = keys::CurrentVinylName(currentCarID).Get();
    currentVinylType = keys::CurrentVinylType(currentCarID).Get();
}

void TheManager::GetCurrentPerformanceValues() {
    currentEngineLevel = keys::CurrentEngineLevel(currentCarID).Get();
    currentTransmissionLevel = keys::CurrentTransmissionLevel(currentCarID).Get();
    currentTurboLevel = keys::CurrentTurboLevel(currentCarID).Get();
    currentTireLevel = keys::CurrentTireLevel(currentCarID).Get();
    currentSuspensionLevel = keys::CurrentSuspensionLevel(currentCarID).Get();
    currentChassisLevel = keys::CurrentChassisLevel(currentCarID).Get();
}

// Overwrites the five fields that GetPerformanceValues accumulates into. turboToSet and
// transmissionBarMultiplier need no reset, because they are assigned there from the levels alone.
// Without a record the five keep what they held.
void TheManager::GetStockPerformanceValues() {
    auto record = CarCatalogue::Load(currentCarID);
    if (!record) return;
    engineTorqueToSet = record->stockTorque;
    maxSpeedToSet = record->stockTopSpeed;
    steerHelperToSet = record->stockHandling;
    gearDelayToSet = record->stockGearDelay;
    currentOffroadAbility = record->stockOffroadAbility;
}

// Rereads the saved levels first, so an upgrade just stored in the keys counts at once.
void TheManager::GetPerformanceValues() {
    GetCurrentPerformanceValues();
    const float E = static_cast<float>(currentEngineLevel);
    const float Tr = static_cast<float>(currentTransmissionLevel);
    const float Tu = static_cast<float>(currentTurboLevel);
    const float Ti = static_cast<float>(currentTireLevel);
    const float S = static_cast<float>(currentSuspensionLevel);
    // Stock torque 500 with engine 3, tyres 2 and turbo 1 gives 500 + 542 + 40 = 1082.
    engineTorqueToSet = (engineTorqueToSet + (180.0f * E + Ti)) + 40.0f * Tu;
    maxSpeedToSet = ((maxSpeedToSet + (4.0f * E + Ti)) + Tr) + Tu;
    transmissionBarMultiplier = 0.01f * Tr;
    // Each transmission level takes a fifteenth of a second off the delay: 0.5 s at level 3
    // becomes 0.3 s.
    gearDelayToSet = gearDelayToSet + Tr / -15.0f;
    turboToSet = Tu / 14.0f;
    steerHelperToSet = steerHelperToSet + (Ti / 35.0f + S / 30.0f);
    currentOffroadAbility = currentOffroadAbility + (Ti / 20.0f + S / 30.0f);
}

// Resetting before adding makes repeated calls give the same result. The shared ...ToSet fields
// are left holding the upgraded values of currentCarID.
void TheManager::GetNormalizedPerformanceValues(bool /*getRealStockValues: the result is the same*/) {
    GetStockPerformanceValues();
    GetPerformanceValues();
    const float Tu = static_cast<float>(currentTurboLevel);
    normalizedHandling = steerHelperToSet;
    // Built from top speed, not engineTorqueToSet; engine and tyre levels count through
    // maxSpeedToSet. Speed 240, transmission 3 and turbo 5 give 0.02 + 0.5 + 0.05 = 0.57. The
    // result is not clamped, and a speed under 140 contributes a negative term.
    normalizedTorque = transmissionBarMultiplier / 1.5f + ((maxSpeedToSet - 140.0f) / 200.0f + Tu / 100.0f);
    // Maps an ability of 0.9 to 0 and 3.9 to 1, without clamping.
    normalizedOffroad = (currentOffroadAbility - 0.9f) / 3.0f;
}

// Reads the component on the assembled carObject rather than the catalogue, so it depends on the
// vehicle in the scene, not on currentCarID.
float TheManager::stockCarViewDistance() {
    const StockCarProperties* record = carObject ? carObject->GetComponent<StockCarProperties>() : nullptr;
    if (!record) {
        engine::Log::Warning("stockCarViewDistance: no assembled vehicle with a StockCarProperties");
        return 0;
    }
    return record->stockCarViewDistance;
}

float TheManager::CurrentRimSize(std::string tireSizeID) {
    static constexpr std::array<std::pair<std::string_view, float>, 7> kScales{{
        {"010", 1.21f},
        {"020", 1.17f},
        {"030", 1.09f},
        {"040", 1.0f},
        {"050", 0.9f},
        {"060", 0.8f},
        {"070", 0.75f},
    }};
    for (const auto& [id, scale] : kScales)
        if (tireSizeID == id) return scale;
    // An empty or unlisted identifier gets the same neutral scale as "040".
    return 1.0f;
}

} // namespace game
