// The progress summary: counted from the starters that exist and the saved challenge levels.
#include "game/session/EventStatus.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/MenuController.h"
#include "game/state/SavedKeys.h"

#include <algorithm>

namespace game {

namespace {

// Counts the challenge levels that exist and those completed, and turns them into shares. A table
// of member pointers ties each kind to its three result fields, so one loop in Compute serves the
// six kinds and adds up the totals. The first object to awake becomes the shared Instance, and its
// Start triggers the first computation.
struct KindFields {
    GameEventType type;
    int32_t EventStatus::*count;
    int32_t EventStatus::*completed;
    float EventStatus::*share;
};
constexpr KindFields kFields[] = {
    {GameEventType::DriftExtreme, &EventStatus::driftEventCount, &EventStatus::driftEventCompletedCount,
     &EventStatus::driftEventCompletedPercentage},
    {GameEventType::Parkour, &EventStatus::parkourEventCount, &EventStatus::parkourEventCompletedCount,
     &EventStatus::parkourEventCompletedPercentage},
    {GameEventType::SpeedCamera, &EventStatus::speedCameraEventCount,
     &EventStatus::speedCameraEventCompletedCount, &EventStatus::speedCameraEventCompletedPercentage},
    {GameEventType::TimeTrial, &EventStatus::timeTrialEventCount, &EventStatus::timeTrialEventCompletedCount,
     &EventStatus::timeTrialEventCompletedPercentage},
    {GameEventType::JumpX, &EventStatus::jumpXEventCount, &EventStatus::jumpXEventCompletedCount,
     &EventStatus::jumpXEventCompletedPercentage},
    {GameEventType::StreetShow, &EventStatus::streetShowEventCount,
     &EventStatus::streetShowEventCompletedCount, &EventStatus::streetShowEventCompletedPercentage},
};

// A fraction, not a percentage: 3 of 12 gives 0.25. A kind without content gives 0 instead of
// dividing by zero.
float Share(int32_t completed, int32_t count) {
    if (count <= 0) return 0;
    return std::clamp(static_cast<float>(completed) / static_cast<float>(count), 0.0f, 1.0f);
}

// A kind missing from the catalogue gives 0, so Compute's loop skips it.
int CatalogueCount(GameEventType type) {
    for (const ChallengeKind& k : kChallengeCatalogue)
        if (k.type == type) return k.count;
    return 0;
}

} // namespace

// Probes 38 challenge numbers at 5 levels, 190 existence checks in all, so it is no work for every
// frame.
void EventStatus::Compute() {
    totalEventCount = totalEventCompletedCount = 0;
    for (const KindFields& f : kFields) {
        int32_t count = 0, completed = 0;
        for (int n = 0; n < CatalogueCount(f.type); ++n) {
            const std::string number = std::to_string(n);
            int32_t levels = 0;
            for (int level = 0; level < kCountedLevels; ++level)
                if (engine::Resources::Exists(ChallengeStarterPath(f.type, level, number),
                                              typeid(engine::Prefab)))
                    ++levels;
            count += levels;
            // The saved level is the number of levels completed. The limit keeps a stored 7 at 5
            // when five levels exist.
            completed += std::clamp(keys::ChallengeLevel(f.type, number).Get(), 0, levels);
        }
        this->*f.count = count;
        this->*f.completed = completed;
        this->*f.share = Share(completed, count);
        totalEventCount += count;
        totalEventCompletedCount += completed;
    }
    totalEventCompletedPercentage = Share(totalEventCompletedCount, totalEventCount);
}

void EventStatus::Awake() {
    // A second object leaves the first in place.
    if (!Instance) Instance = this;
}

void EventStatus::Start() {
    if (MenuController* mc = MenuController::Instance.get())
        mc->GetEventsStatus();
    else
        Compute();
}

void EventStatus::OnDestroy() {
    // Only the registered object clears the reference; a duplicate's end leaves it alone.
    if (Instance.get() == this) Instance = {};
}

} // namespace game
