// What the challenges' records and the session's challenge operations show to content and the console.
#include "engine/content/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/EventStatus.h"
#include "game/session/MenuController.h"
#include "game/session/SessionTypes.h"

namespace game {

using engine::TypeInfo;

void MenuController::DescribeChallenges(TypeInfo<MenuController>& t) {
    using M = MenuController;
    t.Field("eventProperties", &M::eventProperties);
    t.Field("timerClass", &M::timerClass);
    t.Field("currentTimerLabel", &M::currentTimerLabel);
    t.Field("eventFinished", &M::eventFinished);
    t.Method("GetEventsStatus", &M::GetEventsStatus);
    t.Method("FailedEvent", &M::FailedEvent);
}

void EventProperties::Describe(TypeInfo<EventProperties>& t) {
    using E = EventProperties;
    t.Field("eventType", &E::eventType)
        .Field("eventNo", &E::eventNo)
        .Field("eventName", &E::eventName)
        .Field("cashReward", &E::cashReward)
        .Field("time", &E::time)
        .Field("requiredPointsToComplete", &E::requiredPointsToComplete)
        .Field("freeMode", &E::freeMode)
        .Field("driftCheckpointMode", &E::driftCheckpointMode)
        .Field("cursorForMap", &E::cursorForMap)
        .Field("cursorForMiniMap", &E::cursorForMiniMap)
        .Field("lap", &E::lap)
        .Field("requiredMeter", &E::requiredMeter);
}

void CheckPointKeeper::Describe(TypeInfo<CheckPointKeeper>& t) {
    t.Field("checkpoints", &CheckPointKeeper::checkpoints);
}

void CheckpointRotator::Describe(TypeInfo<CheckpointRotator>& t) {
    t.Field("mainSprite", &CheckpointRotator::mainSprite)
        .Field("mainRenderer", &CheckpointRotator::mainRenderer)
        .Field("panelObject", &CheckpointRotator::panelObject)
        .Field("turnSpeed", &CheckpointRotator::turnSpeed);
}

void TimerObject::Describe(TypeInfo<TimerObject>& t) {
    t.Field("time", &TimerObject::time).Field("mc", &TimerObject::mc);
}

void SpeedCameraKeeper::Describe(TypeInfo<SpeedCameraKeeper>& t) {
    t.Field("requiredSpeed", &SpeedCameraKeeper::requiredSpeed);
}

void EventStatus::Describe(TypeInfo<EventStatus>& t) {
    using S = EventStatus;
    t.Static("Instance", &S::Instance);
    t.Field("driftEventCount", &S::driftEventCount).Field("parkourEventCount", &S::parkourEventCount);
    t.Field("speedCameraEventCount", &S::speedCameraEventCount)
        .Field("timeTrialEventCount", &S::timeTrialEventCount);
    t.Field("jumpXEventCount", &S::jumpXEventCount).Field("streetShowEventCount", &S::streetShowEventCount);
    t.Field("totalEventCount", &S::totalEventCount);
    t.Field("driftEventCompletedCount", &S::driftEventCompletedCount)
        .Field("parkourEventCompletedCount", &S::parkourEventCompletedCount)
        .Field("speedCameraEventCompletedCount", &S::speedCameraEventCompletedCount)
        .Field("timeTrialEventCompletedCount", &S::timeTrialEventCompletedCount)
        .Field("jumpXEventCompletedCount", &S::jumpXEventCompletedCount)
        .Field("streetShowEventCompletedCount", &S::streetShowEventCompletedCount)
        .Field("totalEventCompletedCount", &S::totalEventCompletedCount);
    t.Field("driftEventCompletedPercentage", &S::driftEventCompletedPercentage)
        .Field("parkourEventCompletedPercentage", &S::parkourEventCompletedPercentage)
        .Field("speedCameraEventCompletedPercentage", &S::speedCameraEventCompletedPercentage)
        .Field("timeTrialEventCompletedPercentage", &S::timeTrialEventCompletedPercentage)
        .Field("jumpXEventCompletedPercentage", &S::jumpXEventCompletedPercentage)
        .Field("streetShowEventCompletedPercentage", &S::streetShowEventCompletedPercentage)
        .Field("totalEventCompletedPercentage", &S::totalEventCompletedPercentage);
    t.Method("Compute", &S::Compute);
}

void RegisterChallengeTypes(engine::TypeRegistry& registry) {
    registry.Register<EventProperties>("EventProperties");
    registry.Register<CheckPointKeeper>("CheckPointKeeper");
    registry.Register<CheckpointRotator>("CheckpointRotator");
    registry.Register<TimerObject>("TimerObject");
    registry.Register<SpeedCameraKeeper>("SpeedCameraKeeper");
    registry.Register<EventStatus>("EventStatus");
}

} // namespace game
