// The session's side of the challenges: the progress summary and the running challenge's clock.
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/session/ChallengeFormat.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/EventStatus.h"
#include "game/session/MenuController.h"

namespace game {

void MenuController::GetEventsStatus() {
    if (EventStatus* status = EventStatus::Instance.get()) status->Compute();
}

void MenuController::WriteChallengeTime(float seconds) {
    if (engine::Label* label = currentTimerLabel.get()) label->SetText(ChallengeTimeLabel(seconds));
}

void MenuController::FailedEvent() {
    // The results screen is the challenge run's; until it is here a failure is only reported.
    engine::Log::Info("challenge: time is up");
}

} // namespace game
